// Our button labels follow the language the child chose; a label whose words the screen is given
// stays as it is. Each shipped screen is opened as the app opens it, in Portuguese and then in
// English (chosen as the flags choose it), and the button is read as a person reads it: shown, its
// label whole and legible in that language, and drawn differently in the two languages exactly when
// its words differ.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/tests/support/jogo23.h"
#include "engine/dlgs.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"

namespace {

namespace tk = plat::testkit;

struct Rotulo {
  const char* cena;
  int livro;
  const char* classe;    // the screen of the chain to play up to ("" for the scene as it opens)
  const char* comandos;  // what the child does first (the runner's commands)
  const char* botao;
  const char* pt;
  const char* en;
};

std::ostream& operator<<(std::ostream& o, const Rotulo& r) { return o << r.cena << "/" << r.botao; }

// What one language shows: the button's label as the screen lists it, and the frame drawn.
struct Visto {
  bool achado = false;
  plat::ScreenItem item;
  tk::Drawn quadro;
  plat::Rect lugar;  // where its label is drawn
};

Visto abre(const Rotulo& r, int idioma) {
  jogo23::Jogo j(r.livro);
  plat::prefs().setInt(engine::DLgs::kChaveIdioma, idioma);
  engine::DLgs::SetaIdioma(idioma);  // as the flags do
  if (*r.classe) {
    EXPECT_TRUE(j.abreAte(r.cena, r.classe)) << r.classe << " never shows";
  } else {
    plat::prefs().setString("CenaChamada", r.cena);  // as a launcher opens a scene
    j.app.load(r.cena);
    j.app.advance(6);
  }
  const std::string out = j.roda(r.comandos);
  EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  j.app.runFrames(2);
  Visto v;
  const std::string fim = std::string("/") + r.botao;
  for (const plat::ScreenItem& it : j.d.screen()) {
    const bool eh = it.path.size() >= fim.size() && it.path.compare(it.path.size() - fim.size(), fim.size(), fim) == 0;
    if (!eh || it.kind != "Button") continue;
    v.achado = true;
    v.item = it;
    break;
  }
  // The label's own line says where it is drawn, whether it fits its button and reads against it.
  if (v.achado)
    for (const plat::ScreenItem& it : j.d.screen())
      if (it.path == v.item.path + "/Text") {
        v.item.overflows = it.overflows, v.item.faint = it.faint;
        v.lugar = it.object->worldRect();
      }
  v.quadro = tk::draw();
  return v;
}

class Rotulos : public testing::TestWithParam<Rotulo> {};

TEST_P(Rotulos, ShowTheLanguageTheChildChoseOrTheWordsTheScreenIsGiven) {
  const Rotulo& r = GetParam();
  const Visto pt = abre(r, 0);
  const Visto en = abre(r, 1);
  for (const Visto* v : {&pt, &en}) {
    const char* esperado = v == &pt ? r.pt : r.en;
    SCOPED_TRACE(v == &pt ? "pt" : "en");
    ASSERT_TRUE(v->achado) << r.botao << " is not shown";
    EXPECT_EQ(v->item.text, esperado);
    EXPECT_TRUE(v->item.coveredBy.empty()) << "covered by " << v->item.coveredBy;
    EXPECT_FALSE(v->item.overflows) << "\"" << v->item.text << "\" does not fit its button";
    EXPECT_FALSE(v->item.faint) << "\"" << v->item.text << "\" is faint";
  }
  ASSERT_TRUE(pt.quadro.ok() && en.quadro.ok());
  if (std::string(r.pt) != r.en)
    EXPECT_TRUE(tk::changed(pt.quadro, en.quadro, pt.lugar)) << tk::describe(pt.quadro, en.quadro, pt.lugar);
  else
    EXPECT_FALSE(tk::changed(pt.quadro, en.quadro, pt.lugar)) << tk::describe(pt.quadro, en.quadro, pt.lugar);
}

INSTANTIATE_TEST_SUITE_P(
    TelasEntregues, Rotulos,
    testing::Values(
        // Ours, on screens not built with the activity kit.
        Rotulo{"SampleOuvirClicarCheck", 51, "", "", "BtnComecar", "Começar", "Start"},
        Rotulo{"SampleOuvirClicarCheck", 51, "", "tap BtnComecar\nwait 1\n", "BtnReiniciar", "Reiniciar", "Restart"},
        Rotulo{"DICTATION_51_2", 51, "", "", "btStart", "Começar", "Start"},
        Rotulo{"DICTATION_51_2", 51, "", "", "BtnSair", "Voltar", "Back"},
        Rotulo{"CHALLENGE_4_3", 4, "", "", "som", "Ouvir", "Listen"},
        Rotulo{"CHALLENGE_4_4", 4, "CHA_3_4_2", "", "Pausa", "Pausar", "Pause"},
        Rotulo{"adv1_1", 47, "", "", "BtnReiniciar", "Reiniciar", "Restart"},
        Rotulo{"menuLogado", 51, "", "", "BtnSom", "Som", "Sound"},
        Rotulo{"login", 51, "", "", "btLogin", "Entrar", "Enter"},
        Rotulo{"GravadorVoz", 51, "", "", "BtnGravar", "Gravar", "Rec"},
        // The screen's own words: the download's "OK" once it ends, a Lab lesson's "Lesson " and
        // its number.
        Rotulo{"player", 51, "", "", "BotaoDownload", "OK", "OK"},
        Rotulo{"Lab", 10, "", "", "btLesson1", "Lesson 1", "Lesson 1"}),
    [](const testing::TestParamInfo<Rotulo>& i) {
      std::string s = std::string(i.param.cena) + "_" + i.param.botao;
      for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return s;
    });

}  // namespace
