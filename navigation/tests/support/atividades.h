#pragma once
// Fixture activity scenes for the completion entries: a start record on "controle" (game number
// n, as an activity's scene carries), buttons that count a hit or a miss ("BtnAcerto", "BtnErro"
// add one to "acertosCalc" / "errosCalc"), "BtnFim" that closes the activity as every Orvik
// activity does (stores the rounded percentage under "totalJogo", then calls the entry chosen by
// "ComAdventure") and "BtnVoltar" that unloads the scene named under "CenaChamada".
#include <cmath>
#include <string>

#include "engine/grava_didaticos.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/principal_adventure.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "navigation/scenes.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"
#include <gtest/gtest.h>

namespace fixture {

struct FimAtividade : plat::Component {
  std::string tipo = "C";
  void conta(const char* chave) { plat::prefs().setInt(chave, plat::prefs().getInt(chave) + 1); }
  void fim() {
    plat::Prefs& p = plat::prefs();
    const int a = p.getInt("acertosCalc"), e = p.getInt("errosCalc");
    const double pct = a + e == 0 ? 0.0 : 100.0 * a / (a + e);
    p.setInt("totalJogo", static_cast<int>(std::nearbyint(pct)));
    if (p.getString("ComAdventure") == "S")
      navigation::principalAdventure::completouAtv(tipo);
    else
      navigation::ClickSelecionaDidatico::completouAtvSemAdv(tipo);
  }
  void voltar() { plat::engine().unloadScene(plat::prefs().getString("CenaChamada")); }
};

inline void atividade(plat::Scene& s, const std::string& tipo, int jogo) {
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  auto* gd = s.create("controle")->add<engine::gravaDidaticos>();
  gd->Game = jogo;
  plat::GameObject* canvas = plat::ui::canvas(s, "CanvasAtividade", 30);
  auto* fim = canvas->add<FimAtividade>();
  fim->tipo = tipo;
  auto h = fim->handle<FimAtividade>();
  plat::ui::button(canvas, "BtnAcerto", {-300, 0, 200, 100}, "+")->onClick.add([h] { if (h) h->conta("acertosCalc"); });
  plat::ui::button(canvas, "BtnErro", {0, 0, 200, 100}, "-")->onClick.add([h] { if (h) h->conta("errosCalc"); });
  plat::ui::button(canvas, "BtnFim", {300, 0, 200, 100}, "fim")->onClick.add([h] { if (h) h->fim(); });
  plat::ui::button(canvas, "BtnVoltarAtv", {0, -300, 200, 100}, "voltar")->onClick.add([h] { if (h) h->voltar(); });
}

// Registers "CHALLENGE_<livro>_<n>" and "DICTATION_<livro>_<n>" for n 1..18.
inline void registraAtividades(int livro) {
  for (int n = 1; n <= 18; ++n) {
    plat::Registry::addScene("CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(n),
                             [n](plat::Scene& s) { atividade(s, "C", n); });
    plat::Registry::addScene("DICTATION_" + std::to_string(livro) + "_" + std::to_string(n),
                             [n](plat::Scene& s) { atividade(s, "D", n); });
  }
}

// A stage of the adventure map as far as the completion entry needs it: "Scripts" with the stage
// controller, and its loading canvas "Canvas - Loading".
inline void etapa(plat::Scene& s) {
  s.create("Scripts")->add<navigation::principalAdventure>();
  plat::GameObject* loading = plat::ui::canvas(s, "Canvas - Loading", 40);
  navigation::principalAdventure::Loading = loading;
}

// Ana (student 1001) on book 52, with the menu, a fixture stage and fixture activities.
struct Tela {
  plat::TestApp app;
  plat::Driver d{app};

  Tela() {
    navigation::registerScenes();
    fixture::registraAtividades(52);
    plat::Registry::addScene("etapa", &fixture::etapa);
    plat::Prefs& p = plat::prefs();
    p.setString("usuarioMikos", "ana.souza");
    p.setInt("livroEscolhido", 52);
    p.setString("CodAluno", "1001");
  }
  ~Tela() { plat::Registry::clear(); }

  void abreMenu() {
    app.load("EscolheDidaticos");
    app.runFrames(3);
  }
  // Taps the activity's button and waits for its scene to be on top.
  void abre(const std::string& botao, const std::string& cena) {
    ASSERT_TRUE(d.tap(botao));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName(cena) != nullptr; }, 3)) << cena;
    app.advance(0.4);
  }
  // Plays the open fixture activity to `nota` percent and closes it.
  void joga(int nota) {
    plat::prefs().setInt("acertosCalc", nota);
    plat::prefs().setInt("errosCalc", 100 - nota);
    ASSERT_TRUE(d.tap("BtnFim"));
  }
  bool tick(const std::string& nome) {
    plat::GameObject* o = d.find(nome);
    return o && o->get<plat::Image>()->enabled();
  }
  navigation::ClickSelecionaDidatico* menu() { return navigation::ClickSelecionaDidatico::instance.get(); }
};

}  // namespace fixture
