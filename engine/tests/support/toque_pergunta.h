#pragma once
// Taps on the question objects of a listen-and-click screen, as a child taps a picture to hear its
// word again: for each object, the word that it shows and the clip that the tap played; no tap may
// count as an answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base_ctrl.h"
#include "platform/media/audio.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace toque_pergunta {

struct Toque {
  std::string objeto;
  std::string palavra;  // the word of the bank entry that the object shows
  std::string tocado;   // the clip the tap started ("" for none)
};

// Pergunta<quantos-1> down to Pergunta0, so that the object of the word asked now is not first.
inline std::vector<Toque> tocaPerguntas(plat::TestApp& app, plat::Driver& d, const std::function<engine::BaseCtrl*()>& ctrl,
                                        const std::function<void()>& esperaLivre, int quantos = 3) {
  std::vector<Toque> out;
  for (int i = quantos - 1; i >= 0; --i) {
    esperaLivre();
    Toque t{"Pergunta" + std::to_string(i), "", ""};
    const int32_t pos = d.find(t.objeto)->get<engine::PosicaoPergResp>()->posicaoPergResp;
    t.palavra = ctrl()->configPerguntas()->ListaPerguntas.at(static_cast<size_t>(pos)).Resposta;
    const double desde = app.eng().time();
    auto r = d.tap(t.objeto);
    EXPECT_TRUE(r) << t.objeto << ": " << r.error;
    for (const plat::AudioEvent& e : plat::audioLog())
      if (e.time >= desde - 1e-9 && (e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play))
        t.tocado = e.clip;
    esperaLivre();
    EXPECT_EQ(ctrl()->Acertos, 0) << t.objeto;
    EXPECT_EQ(ctrl()->Erros, 0) << t.objeto;
    EXPECT_EQ(ctrl()->NumQuestao, 0) << t.objeto;
    EXPECT_EQ(ctrl()->NumQuestaoRespondida, 0) << t.objeto;
    out.push_back(t);
  }
  return out;
}

}  // namespace toque_pergunta
