// The challenge scenes of book 5 as a person meets them: the start record, stale counters zeroed,
// the screens in order of play, and challenge 4 played to its score panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/orvik4/desafios_cena.h"
#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/escuta_arrasta.h"
#include "activities/orvik4/frases.h"
#include "activities/orvik4/ordem.h"
#include "activities/orvik4/pares.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/log.h"

namespace {

struct Cadeia {
  std::string cena;
  plat::SceneBuilder montador;
  int numero;
  std::vector<std::string> telas;  // in order of play
};
const std::vector<Cadeia> kCadeias = {
    {"CHALLENGE_5_2", &orvik4::buildDesafio5_2, 2,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"}},
    {"CHALLENGE_5_4", &orvik4::buildDesafio5_4, 4,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part6", "Game2_part7", "Game2_part5"}},
    {"CHALLENGE_5_6", &orvik4::buildDesafio5_6, 6,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"}},
};

// The screen a screen hands over to, read off its own next-screen field.
plat::GameObject* proximoDe(plat::GameObject* tela) {
  if (auto* p = tela->get<kit::Parte>()) return p->proximoGame.get();
  if (auto* p = tela->get<orvik4::EscutaArrasta>()) return p->proximoGame.get();
  if (auto* p = tela->get<orvik4::CHA_ORVI4_4_4>()) return p->proxGame.get();
  if (auto* p = tela->get<orvik4::ParesDeSom>()) return p->proxGame.get();
  if (auto* p = tela->get<orvik4::TelaDoDesafio2>()) return p->proximoJogo.get();
  if (auto* p = tela->get<orvik4::CHA_ORVI4_6_4>()) return p->proxJogo.get();
  // The sentence screens: every piece names the next screen.
  plat::GameObject* prox = nullptr;
  for (plat::GameObject* c : tela->children())
    if (auto* p = c->get<orvik4::PecaFrase>()) {
      if (prox && prox != p->proximoJogo.get()) return nullptr;
      prox = p->proximoJogo.get();
    }
  return prox;
}

// Opened over stale counters (and a stale total): the start record and the zeroed chain.
TEST(Desafios5, OpenOverStaleCountersAtZero) {
  for (const Cadeia& c : kCadeias) {
    SCOPED_TRACE(c.cena);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 3);
    plat::prefs().setInt("totalJogo", 62);
    fx::Cena x(c.montador, 0, c.cena);
    // fx::Cena sets the counters to 0 before it loads: set them stale again and reload.
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 3);
    x.app.eng().unloadScene(c.cena);
    x.app.runFrames(2);
    x.app.eng().loadScene(c.cena, plat::LoadMode::Additive);
    x.app.runFrames(3);
    EXPECT_EQ(fx::h(), 0);
    EXPECT_EQ(fx::e(), 0);
    EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), c.numero);
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
    plat::GameObject* canvas = x.app.eng().find("CanvasDesafio");
    ASSERT_NE(canvas, nullptr);
    std::vector<plat::GameObject*> telas;
    for (const std::string& n : c.telas)
      for (plat::GameObject* o : canvas->children())
        if (o->name() == n) telas.push_back(o);
    ASSERT_EQ(telas.size(), c.telas.size());
    for (size_t i = 0; i < telas.size(); ++i) {
      EXPECT_EQ(telas[i]->activeSelf(), i == 0) << c.telas[i];
      if (i + 1 < telas.size()) {
        EXPECT_EQ(proximoDe(telas[i]), telas[i + 1]) << c.telas[i] << " hands over in order";
      }
    }
    EXPECT_FALSE(x.ativo("painelScore"));
  }
}

// Challenge 4 as a person plays it: part 1 won, part 2 lost, part 3 won (two drops), the machine
// won, the pictures lost, the words won, the board lost (three wrong cards): 4 of 7.
TEST(Desafios5, ChallengeFourToItsScorePanel) {
  fx::Cena x(&orvik4::buildDesafio5_4, 7, "CHALLENGE_5_4");
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_4");
  plat::Driver& d = x.d;
  auto arrasta = [&](const std::string& tela, const std::string& peca, const std::string& zona, double espera) {
    ASSERT_TRUE(d.drag("CanvasDesafio/" + tela + "/Pecas/" + peca, "CanvasDesafio/" + tela + "/Zonas/" + zona));
    x.app.advance(espera);
  };
  arrasta("Game2_part1", "1", "1", 2.2);
  EXPECT_EQ(fx::h(), 1);
  for (int k = 0; k < 3; ++k) arrasta("Game2_part2", "1", "2", 1.4);
  EXPECT_EQ(fx::e(), 1);
  arrasta("Game2_part3", "1", "1", 1.2);
  arrasta("Game2_part3", "2", "2", 2.2);
  EXPECT_EQ(fx::h(), 2);
  ASSERT_TRUE(d.tap("maquina"));
  ASSERT_TRUE(d.type("resposta", "robot"));
  ASSERT_TRUE(d.tap("btCheck"));
  x.app.advance(2.2);
  EXPECT_EQ(fx::h(), 3);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(d.drag("CanvasDesafio/Game2_part6/img1", "CanvasDesafio/Game2_part6/acerto2"));
    x.app.advance(1.4);
  }
  EXPECT_EQ(fx::e(), 2);
  for (const char* w : {"apple", "ball", "cat", "dog", "egg", "fish", "star", "dot"}) arrasta("Game2_part7", w, w, 1.2);
  x.app.advance(1.0);
  EXPECT_EQ(fx::h(), 4);
  fx::Jogador j{x.app, d};
  j.rola();
  for (int k = 0; k < 3; ++k) {
    j.cartaErrada();
    x.app.advance(1.4);
  }
  EXPECT_EQ(fx::e(), 3);
  EXPECT_EQ(d.text("pcent"), "57%");
  EXPECT_TRUE(d.visible("tryagain"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 57);
  ASSERT_TRUE(d.tap("BtnVoltar")) << "the panel covers the board";
  x.app.runFrames(3);
  EXPECT_EQ(x.app.eng().sceneByName("CHALLENGE_5_4"), nullptr);
}

}  // namespace
