// Single screens of the book-51 chains as the shipped scenes build them, opened over a menu and
// played by taps and drags: what the child sees of each answer, mark, frame and word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/tests/support/cena.h"
#include "activities/orvik1/toca_figura.h"
#include "engine/conteudo.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Tela51 : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  std::string cena;

  void SetUp() override {
    ::cena::menuDoLivro51();
    app.load("menu");
  }
  void TearDown() override { plat::Registry::clear(); }

  // Chain `n` opened with only the screen `nome` shown, as when the parts before it have handed over.
  void abre(int n, const std::string& nome) {
    if (!cena.empty()) {
      app.eng().unloadScene(cena);
      app.runFrames(2);
    }
    cena = "CHALLENGE_51_" + std::to_string(n);
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(1);
    app.eng().sceneByName(cena)->visit([&](plat::GameObject& g) {
      if (g.get<kit::Parte>()) g.setActive(g.name() == nome);
    });
    app.runFrames(2);
  }
  plat::GameObject* obj(const std::string& n) { return d.find(n); }
  plat::Vec2 centro(const std::string& n) { return obj(n)->worldRect().center(); }
  void toca(const std::string& n) {
    auto r = d.tap(n);
    ASSERT_TRUE(r) << r.error;
  }
  // Drops the piece `peca` of screen `tela` on its target `alvo`, then lets the result sound end.
  void solta(const std::string& tela, const std::string& peca, const std::string& alvo) {
    plat::GameObject* t = obj(tela);
    ASSERT_NE(t, nullptr) << tela;
    plat::GameObject* p = t->findChild(peca);
    plat::GameObject* a = t->findChild("Alvos/" + alvo);
    ASSERT_TRUE(p && a) << peca << " " << alvo;
    orvik1::teste::solta(app, d, p, a);
    app.advance(1.5);
  }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  // The word of the unit's table whose picture the image `alvo` shows.
  std::string palavraDaFigura(int unidade, const std::string& alvo) {
    plat::GameObject* o = obj(alvo);
    if (!o) return "(no " + alvo + ")";
    const std::string figura = o->get<plat::Image>()->sprite;
    for (const auto& p : engine::conteudo().atividade(51, unidade, "CHALLENGE_51_" + std::to_string(unidade)).palavras)
      if (p.figura == figura) return p.texto;
    return "(no word for " + figura + ")";
  }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

// ------------------------------------------------------------------ chain 3, the closer

// The pictures stand where the scene lays them, left to right, on every opening; tapping picture k
// in its turn frames picture k.
TEST_F(Tela51, Chain3CloserKeepsItsPicturesInPlaceAndFramesTheOneTapped) {
  for (int vez = 0; vez < 5; ++vez) {
    SCOPED_TRACE(vez);
    abre(3, "Game3_part10");
    for (int k = 0; k < 4; ++k) {
      const std::string f = "Game3_part10/F" + std::to_string(k);
      EXPECT_FLOAT_EQ(centro(f).x, 960.0f - 600.0f + 400.0f * static_cast<float>(k)) << f;
      EXPECT_EQ(d.text(f), engine::conteudo().atividade(51, 3, "CHALLENGE_51_3").palavras[static_cast<size_t>(k)].texto);
      EXPECT_FALSE(d.visible("Game3_part10/Borda" + std::to_string(k)));
    }
    for (int k = 0; k < 4; ++k) {
      const std::string f = "Game3_part10/F" + std::to_string(k), b = "Game3_part10/Borda" + std::to_string(k);
      toca(f);
      app.advance(1.5);
      ASSERT_TRUE(d.visible(b)) << b;
      EXPECT_EQ(centro(b), centro(f)) << b;
      // A frame round the picture: wider than it, the picture itself uncovered.
      EXPECT_GT(obj(b)->worldRect().w, obj(f)->worldRect().w);
      EXPECT_EQ(kit::teste::descoberto(d, f), "");
      for (int j = k + 1; j < 4; ++j) EXPECT_FALSE(d.visible("Game3_part10/Borda" + std::to_string(j)));
    }
    app.advance(2.5);
    EXPECT_EQ(d.text("TxtPorcentagem"), "100%");
  }
}

// ------------------------------------------------------------------ chain 4, the word drop

// Each word dropped on its slot stays there, seen whole, and takes no more drags; a wrong drop sends
// the word home; the ninth right one solves the part.
TEST_F(Tela51, Chain4WordsDroppedRightStayInTheirSlotsInView) {
  abre(4, "Game4_part9");
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  const plat::Vec2 casa2 = centro("Game4_part9/2");
  // The word that belongs on each target: the one of the picture it shows.
  std::vector<std::string> daFigura(10);
  for (int j = 1; j <= 9; ++j) daFigura[static_cast<size_t>(j)] = palavraDaFigura(4, "Game4_part9/Alvos/" + std::to_string(j));
  solta("Game4_part9", "2", "1");
  EXPECT_EQ(centro("Game4_part9/2"), casa2);
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    const plat::Vec2 lugar = centro("Game4_part9/Alvos/" + n);
    solta("Game4_part9", n, n);
    ASSERT_TRUE(app.eng().find("Game4_part9")) << "handed over before word " << n;
    for (int j = 1; j <= i; ++j) {
      const std::string palavra = "Game4_part9/Casas/" + std::to_string(j) + "Colisor/" + std::to_string(j);
      ASSERT_NE(obj(palavra), nullptr) << palavra;
      EXPECT_EQ(kit::teste::descoberto(d, palavra), "") << palavra;
      EXPECT_EQ(d.text(palavra), daFigura[static_cast<size_t>(j)]) << "the word of its picture";
    }
    EXPECT_EQ(centro("Game4_part9/Casas/" + n + "Colisor/" + n), lugar);
    EXPECT_EQ(h(), i == 9 ? 1 : 0);
  }
  EXPECT_EQ(e(), 0);
  // A placed word stays put when pulled.
  const std::string um = "Game4_part9/Casas/1Colisor/1";
  const plat::Vec2 antes = centro(um);
  (void)d.dragTo(um, {960, 900});
  app.runFrames(3);
  EXPECT_EQ(centro(um), antes);
  app.advance(2.0);
  EXPECT_FALSE(d.visible("Game4_part9"));
  EXPECT_NE(app.eng().find("Game4_part10"), nullptr);
}

// ------------------------------------------------------------------ tap parts

struct TelaDeToque {
  int cadeia;
  const char* tela;
};

// After the right answer's sound the mark is up: a ring round the answer tapped, or (where the mark
// stays put while the answers trade places) an "OK" beside them. Only the part's own blocker, where
// it waits under it to hand over, lies over it.
TEST_F(Tela51, EveryTapPartShowsItsMarkOnceTheRightAnswerIsTapped) {
  const TelaDeToque telas[] = {{1, "Game1"},       {1, "Game1_part2"}, {1, "Game1_part3"}, {1, "Game1_part4"},
                               {1, "Game1_part5"}, {2, "Game2"},       {2, "Game2_part2"}, {2, "Game2_part3"},
                               {2, "Game2_part4"}, {3, "Game3_part5"}, {3, "Game3_part9"}, {4, "Game4_part7"},
                               {5, "Game5_part5"}, {6, "Game6_pt7"}};
  for (const TelaDeToque& c : telas) {
    SCOPED_TRACE(c.tela);
    abre(c.cadeia, c.tela);
    const std::string t = c.tela;
    plat::GameObject* marca = obj(t)->findChild("Marca");
    ASSERT_NE(marca, nullptr);
    const auto* parte = obj(t)->get<orvik1::TocaFigura>();
    ASSERT_NE(parte, nullptr);
    const bool anel = parte->marcaSegue || !parte->embaralha;
    EXPECT_FALSE(d.visible(t + "/Marca"));
    const int antes = h();
    toca(t + "/R2");
    app.advance(1.5);
    ASSERT_NE(obj(t), nullptr) << "handed over already";
    EXPECT_EQ(h(), antes + 1);
    ASSERT_TRUE(d.visible(t + "/Marca"));
    plat::GameObject* espera = obj(t)->findChild(t + "Espera");
    if (anel) {
      EXPECT_EQ(centro(t + "/Marca"), centro(t + "/R2"));
      EXPECT_GT(marca->worldRect().w, obj(t + "/R2")->worldRect().w);
      EXPECT_EQ(kit::teste::descoberto(d, t + "/R2"), "");
      EXPECT_EQ(kit::teste::descoberto(d, marca, {obj(t + "/R2"), espera}), "");
    } else {
      EXPECT_EQ(kit::teste::descoberto(d, marca, {espera}), "");
      for (const char* r : {"/R1", "/R2", "/R3"}) EXPECT_FALSE(marca->worldRect().overlaps(obj(t + r)->worldRect()));
    }
  }
}

struct TelaDeCores {
  int cadeia;
  const char* tela;
  int toques;  // the colour taps that show the text
  int cores;
};

// Each colour button shows its coloured picture, seen whole; the text comes at the part's count of
// colour taps, repeated taps counting, and not one before. Colour taps count nothing in the chain.
TEST_F(Tela51, ColourPartsShowAPictureAtEachColourTapAndTheTextAtTheirCount) {
  for (const TelaDeCores& c : {TelaDeCores{6, "Game6_pt7", 18, 6}, TelaDeCores{5, "Game5_part5", 15, 5}}) {
    SCOPED_TRACE(c.tela);
    abre(c.cadeia, c.tela);
    const std::string t = c.tela;
    const int hh = h(), ee = e();
    for (int i = 0; i < c.cores; ++i) {
      EXPECT_EQ(kit::teste::descoberto(d, t + "/" + std::to_string(i)), "");
      EXPECT_FALSE(d.visible(t + "/Cor" + std::to_string(i)));
    }
    EXPECT_FALSE(d.visible(t + "/" + std::to_string(c.cores)));
    for (int k = 1; k <= c.toques; ++k) {
      const int i = (k - 1) % c.cores;
      toca(t + "/" + std::to_string(i));
      EXPECT_EQ(kit::teste::descoberto(d, t + "/Cor" + std::to_string(i)), "") << k;
      EXPECT_EQ(d.visible(t + "/Guardado"), k == c.toques) << k;
    }
    EXPECT_EQ(kit::teste::descoberto(d, t + "/Guardado"), "");
    toca(t + "/0");
    EXPECT_TRUE(d.visible(t + "/Guardado"));
    EXPECT_EQ(h(), hh);
    EXPECT_EQ(e(), ee);
    ASSERT_NE(obj(t), nullptr);
  }
}

}  // namespace
