// The shipped dictation of book 51 ("DICTATION_51_1") opened over a menu as the activity menu
// opens it, and played as a child plays it: Listen, then each word box dragged onto its picture,
// five rounds, the score panel and Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/dictation/scenes.h"
#include "activities/kit/tests/visivel.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

struct Ditado51 : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};

  // The lesson's words in the content table, in capitals as they are typed, and their pictures.
  static const std::vector<engine::ItemConteudo>& palavras() {
    return engine::conteudo().atividade(51, 1, "DICTATION_51_1").palavras;
  }
  static std::string maiusculas(const std::string& w) { return plat::text::upper(w); }
  static std::string figuraDe(const std::string& escrita) {
    for (const auto& p : palavras())
      if (maiusculas(p.texto) == escrita) return p.figura;
    return "(no picture for " + escrita + ")";
  }

  void SetUp() override {
    // The rounds below are timed with words of 0.8 s and right and wrong sounds of 0.6 s.
    for (const auto& p : palavras()) plat::assets().addClip(p.clip, 0.8);
    plat::assets().addClip("Sons/acerto", 0.6);
    plat::assets().addClip("Sons/erro", 0.6);
    dictation::registerScenes();
    // The screen under the dictation has a tick of its own named "Check", as the map markers do.
    plat::Registry::addScene("menu", [](plat::Scene& s) {
      plat::GameObject* c = plat::ui::canvas(s, "Menu");
      plat::ui::image(c, "Check", {800, 450, 60, 60}, "Imagens/Menu/check");
    });
    plat::prefs().setInt("livroEscolhido", 51);
    plat::prefs().setString("CodAluno", "1001");
    plat::prefs().setString("ComAdventure", "N");
    plat::prefs().setString("CenaChamada", "DICTATION_51_1");
    plat::clearLog();
    app.load("menu");
    app.eng().loadScene("DICTATION_51_1", plat::LoadMode::Additive);
    app.runFrames(3);
  }
  void TearDown() override { plat::Registry::clear(); }

  plat::GameObject* obj(const std::string& n) { return d.find(n); }
  // The word a box shows: its letters, left to right, each locked.
  std::string palavra(const std::string& caixa) {
    std::string w;
    for (plat::GameObject* campo : obj(caixa)->children()) {
      auto* f = campo->get<plat::InputField>();
      EXPECT_TRUE(f && (!f->interactable || f->text() == " ")) << campo->path();
      if (f) w += f->text();
    }
    return w;
  }
  // The picture shown where target `alvo` lies.
  std::string figuraEm(const std::string& alvo) {
    const plat::Vec2 c = obj(alvo)->worldRect().center();
    for (plat::GameObject* f : obj("Respostas")->children())
      if (f->name().rfind("Imagem", 0) == 0 && f->worldRect().center() == c) return f->get<plat::Image>()->sprite;
    return "";
  }
  // What the child needs in a drag phase: the three words and their pictures, Listen; no Check.
  void vePalavrasEFiguras(int rodada) {
    SCOPED_TRACE("round " + std::to_string(rodada + 1));
    for (int n = 1; n <= 3; ++n) {
      const std::string caixa = "Fundo" + std::to_string(n), alvo = "Resposta" + std::to_string(n);
      EXPECT_EQ(kit::teste::descoberto(d, caixa), "");
      for (plat::GameObject* campo : obj(caixa)->children())
        EXPECT_EQ(kit::teste::descoberto(d, campo->findChild("Text")), "") << campo->path();
      ASSERT_NE(obj(alvo), nullptr) << alvo;
      EXPECT_EQ(figuraEm(alvo), figuraDe(palavra(caixa))) << alvo;
      EXPECT_EQ(kit::teste::descoberto(d, "Imagem" + std::to_string(n)), "");
    }
    EXPECT_EQ(kit::teste::descoberto(d, "BtnListen"), "");
    for (const plat::ScreenItem& i : d.screen()) EXPECT_EQ(i.path.find("BtnCheck"), std::string::npos) << i.path;
  }
  void arrasta(const std::string& de, const std::string& para) {
    auto r = d.drag(de, para);
    ASSERT_TRUE(r) << r.error;
    app.advance(0.7);
  }
};

TEST_F(Ditado51, FiveRoundsOfWordsDraggedOntoTheirPicturesToTheScoreAndBack) {
  EXPECT_FALSE(plat::logContains("object not found: Check"));
  // The menu's own tick is left alone.
  EXPECT_TRUE(d.visible("Menu/Check"));
  ASSERT_EQ(palavras().size(), 15u) << "five rounds of three words";
  for (int r = 0; r < 5; ++r) {
    if (r > 0) app.advance(1.05);  // the round's opening check
    vePalavrasEFiguras(r);
    std::vector<std::string> vistas;
    for (int n = 1; n <= 3; ++n) vistas.push_back(palavra("Fundo" + std::to_string(n)));
    std::sort(vistas.begin(), vistas.end());
    std::vector<std::string> esperadas;
    for (size_t k = 0; k < 3; ++k) esperadas.push_back(maiusculas(palavras()[3 * static_cast<size_t>(r) + k].texto));
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(vistas, esperadas) << r;
    // Listen plays the three words, then the buttons come back.
    ASSERT_TRUE(d.tap("BtnListen"));
    EXPECT_FALSE(obj("BtnListen")->get<plat::Button>()->interactable);
    app.advance(3.1);
    EXPECT_TRUE(obj("BtnListen")->get<plat::Button>()->interactable);
    if (r == 2) {
      // Three wrong drops lose the round; the box goes home each time.
      const plat::Vec2 casa = obj("Fundo1")->worldRect().center();
      for (int k = 0; k < 3; ++k) {
        arrasta("Fundo1", "Resposta2");
        if (k < 2) {
          EXPECT_EQ(obj("Fundo1")->worldRect().center(), casa);
        }
      }
      app.advance(0.3);
      continue;
    }
    for (int n = 1; n <= 3; ++n) {
      const std::string caixa = "Fundo" + std::to_string(n), alvo = "Resposta" + std::to_string(n);
      const plat::Vec2 lugar = obj(alvo)->worldRect().center();
      arrasta(caixa, alvo);
      if (n < 3) {
        // The box lies on its picture, its word in view.
        EXPECT_EQ(obj(caixa)->worldRect().center(), lugar);
        EXPECT_EQ(kit::teste::descoberto(d, caixa), "");
      }
    }
    app.advance(0.3);
  }
  ASSERT_TRUE(d.visible("painelScore"));
  EXPECT_EQ(d.text("pcent"), "80%");
  EXPECT_EQ(d.text("acertouX"), "4");
  EXPECT_EQ(d.text("errouX"), "1");
  for (const char* n : {"pcent", "acertouX", "errouX", "congratTexto", "painelScore/BtnVoltar"})
    EXPECT_EQ(kit::teste::descoberto(d, n), "") << n;
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  ASSERT_TRUE(d.tap("painelScore/BtnVoltar"));
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneByName("DICTATION_51_1"), nullptr);
  EXPECT_TRUE(d.visible("Menu/Check"));
}

}  // namespace
