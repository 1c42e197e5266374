// Paths a child takes past a screen's opening, on the shipped scenes, read in the drawn frame: a
// wrong pick first, a found pair's picture, the mark of a round answered right.
#include <gtest/gtest.h>

#include <string>

#include "app/registry.h"
#include "app/tests/support/caminhos.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

using Caminhos = testes::Caminhos;

TEST_F(Caminhos, AfterAWrongPickOfTheTwoGroupPairsItsOwnPairIsStillMade) {
  abre("CHALLENGE_51_4", 51, "Canvas", "Game4_part5");
  // Group 1's 0 picked, then group 2's 1 (wrong): the pick of 1 takes taps again.
  toca("Grupo1/0");
  toca("Grupo2/1");
  app.advance(1.0);
  toca("Grupo2/0");  // pair 0
  app.advance(2.5);
  toca("Grupo1/1");
  const plat::Rect onde = obj("Grupo2/1")->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  toca("Grupo2/1");  // pair 1, against the pick that was wrong before
  app.advance(0.3);
  const plat::testkit::Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(antes, depois, onde)) << plat::testkit::describe(antes, depois, onde);
  int certos = 0;
  for (const plat::AudioEvent& e : plat::audioLog()) certos += e.clip.find("acerto") != std::string::npos;
  EXPECT_EQ(certos, 2) << "both pairs counted right";
}

TEST_F(Caminhos, ARegionOfBook51sPaintingPaintedTheWrongColourIsPaintedAgainAndCounts) {
  abre("CHALLENGE_51_5", 51, "Canvas", "Game5_part7");
  // Region 0 wants the first pot's colour (written under it); the second pot first.
  toca("Tinta1");
  toca("Regiao0");
  app.advance(1.5);
  const plat::Rect regiao = obj("Regiao0")->worldRect();
  const plat::testkit::Drawn errada = plat::testkit::draw();
  toca("Tinta0");
  toca("Regiao0");
  app.advance(0.5);
  const plat::testkit::Drawn certa = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(errada, certa, regiao)) << plat::testkit::describe(errada, certa, regiao);
  int certos = 0, errados = 0;
  for (const plat::AudioEvent& e : plat::audioLog()) {
    certos += e.clip.find("acerto") != std::string::npos;
    errados += e.clip.find("erro") != std::string::npos;
  }
  EXPECT_EQ(errados, 1);
  EXPECT_EQ(certos, 1) << "the region painted again in its colour counts";
}

TEST_F(Caminhos, EachPictureOfGrendo3sWeatherDotsSaysItsOwnWord) {
  app::registerAll();
  testes::alunaNoLivro(49);
  app.load("CHALLENGE_49_11");
  app.runFrames(3);
  toca("btStart");
  app.advance(3);
  for (int i = 0; i < 4; ++i) {
    const std::string nome = "FiguraCima" + std::to_string(i);
    plat::GameObject* f = d.find(nome);
    ASSERT_NE(f, nullptr) << nome;
    const std::string figura = f->get<plat::Image>()->sprite;
    const size_t antes = plat::audioLog().size();
    toca(nome);
    app.advance(2.5);
    std::string clipe;
    for (size_t k = antes; k < plat::audioLog().size(); ++k)
      if (plat::audioLog()[k].clip.find("fun_gv3_l11_") != std::string::npos) clipe = plat::audioLog()[k].clip;
    // The table's word whose picture this is has this clip.
    std::string esperado;
    for (const auto& [chave, a] : engine::conteudo().atividades())
      for (const auto& p : a.palavras)
        if (p.figura == figura && p.clip.find("fun_gv3_l11_") != std::string::npos) esperado = p.clip;
    EXPECT_EQ(clipe, esperado) << nome << " shows " << figura;
  }
}

TEST_F(Caminhos, AWrongLetterOfTheOneLetterBoxesIsDrawnLargeAndRed) {
  app::registerAll();
  testes::alunaNoLivro(51);
  app.load("DICTATION_51_11");
  app.advance(2);
  std::string caixa;
  for (int i = 1; i <= 8 && caixa.empty(); ++i)
    if (d.visible("Campo" + std::to_string(i) + "_1")) caixa = "Campo" + std::to_string(i) + "_1";
  ASSERT_FALSE(caixa.empty());
  const plat::Rect r = obj(caixa)->worldRect();
  ASSERT_TRUE(d.type(caixa, "q"));  // no word of the game starts with q
  ASSERT_TRUE(d.key("return"));
  app.advance(0.4);
  const plat::testkit::Drawn f = plat::testkit::draw(1920, 1080);
  // Red ink over a fair share of the box: the letter is large, and red for wrong.
  int vermelhos = 0, todos = 0;
  for (float y = r.y; y < r.y + r.h; y += 2)
    for (float x = r.x; x < r.x + r.w; x += 2, ++todos) {
      const uint32_t p = f.at({x, y});
      const int rr = (p >> 24) & 255, gg = (p >> 16) & 255, bb = (p >> 8) & 255;
      vermelhos += rr > 150 && gg < 90 && bb < 90;
    }
  EXPECT_GT(vermelhos, todos / 20) << vermelhos << " red of " << todos;
}

TEST_F(Caminhos, AFoundPairOfBook5sSoundsAndPicturesStillShowsItsPicture) {
  abre("CHALLENGE_5_6", 5, "CanvasDesafio", "Game2_part5");
  toca("btAudio0");
  app.advance(2.0);
  const plat::Rect figura = obj("figura0")->worldRect();
  toca("figura0");
  app.advance(0.5);
  ASSERT_TRUE(obj("traceja0")->get<plat::RawImage>()->enabled()) << "the pair was not found";
  const plat::testkit::Drawn f = plat::testkit::draw();
  // The picture shows through its outline: many colours, not a white square.
  EXPECT_TRUE(plat::testkit::showsPicture(f, figura, 12));
}

TEST_F(Caminhos, ARightAnswerOfBook4sAnimalRoundsLightsItsStarAndMarksTheAnswer) {
  abre("CHALLENGE_4_4", 4, "Canvas", "CHA_3_4_6");
  toca("som");
  app.advance(3.0);
  const plat::Rect estrela = obj("CHA_3_4_6/1")->worldRect();
  const plat::Rect resposta = obj("principais/r0")->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  toca("principais/r0");  // round 0 asks the first animal
  app.advance(0.5);
  const plat::testkit::Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(antes, depois, estrela)) << plat::testkit::describe(antes, depois, estrela);
  EXPECT_TRUE(plat::testkit::changed(antes, depois, resposta)) << plat::testkit::describe(antes, depois, resposta);
  app.advance(1.5);
  // The mark goes with its question; the star stays lit.
  const plat::testkit::Drawn proxima = plat::testkit::draw();
  EXPECT_FALSE(plat::testkit::changed(antes, proxima, resposta)) << plat::testkit::describe(antes, proxima, resposta);
  EXPECT_TRUE(plat::testkit::changed(antes, proxima, estrela));
}

}  // namespace
