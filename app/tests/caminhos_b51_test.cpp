// Paths a child takes through book 51's challenges past their openings, on the shipped scenes, read
// in the drawn frame: a word that follows the finger dropped right and wrong, a wrong picture
// tapped, a truck's picture dropped beside the next truck, the letter game's title.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik1/arraste.h"
#include "activities/orvik1/caminhoes.h"
#include "app/tests/support/caminhos.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;
using Caminhos = testes::Caminhos;

TEST_F(Caminhos, ChainOnesWordThatFollowsTheFingerShowsOnItsPictureHowEachDropWent) {
  abre("CHALLENGE_51_1", 51, "Canvas", "Game1_part7");
  app.advance(6);  // the question plays first
  plat::GameObject* palavra = obj("Canvas/Game1_part7/3");
  ASSERT_NE(palavra->get<orvik1::Drag_p1_Cha>(), nullptr);
  const plat::Rect outra = obj("Canvas/Game1_part7/Alvos/1")->worldRect();
  const plat::Rect sua = obj("Canvas/Game1_part7/Alvos/3")->worldRect();
  // Onto another picture: a cross there for a while, and the word is still to place.
  const tk::Drawn inicio = tk::draw();
  ASSERT_TRUE(d.drag("Canvas/Game1_part7/3", "Canvas/Game1_part7/Alvos/1"));
  app.advance(0.3);
  const tk::Drawn errada = tk::draw();
  EXPECT_TRUE(tk::changed(inicio, errada, outra)) << tk::describe(inicio, errada, outra);
  app.advance(1.5);
  const tk::Drawn depois = tk::draw();
  EXPECT_FALSE(tk::changed(inicio, depois, outra)) << "the cross is gone: " << tk::describe(inicio, depois, outra);
  EXPECT_TRUE(palavra->get<orvik1::Drag_p1_Cha>()->podeArrastar);
  // Onto its own: it goes home (it moves no more), and its picture keeps a tick. The part counts
  // the drop and says nothing until its last.
  ASSERT_TRUE(d.drag("Canvas/Game1_part7/3", "Canvas/Game1_part7/Alvos/3"));
  app.advance(0.3);
  const tk::Drawn certa = tk::draw();
  EXPECT_TRUE(tk::changed(depois, certa, sua)) << tk::describe(depois, certa, sua);
  app.advance(3);
  EXPECT_TRUE(tk::changed(depois, tk::draw(), sua)) << "the tick stays";
  EXPECT_FALSE(palavra->get<orvik1::Drag_p1_Cha>()->podeArrastar);
  EXPECT_EQ(obj("Canvas/Game1_part7")->get<orvik1::Cha_orvi1_part7>()->acerto, 1);
}

TEST_F(Caminhos, ChainFoursPartSevenCrossesAWrongPictureForAWhile) {
  abre("CHALLENGE_51_4", 51, "Canvas", "Game4_part7");
  app.advance(1.5);  // its ideas come one by one
  // R2 is the right one; R1 and R3 are wrong. No blocker comes up for the result sounds here.
  const plat::Rect r1 = obj("Canvas/Game4_part7/R1")->worldRect();
  const tk::Drawn antes = tk::draw();
  const size_t sons = plat::audioLog().size();
  toca("Canvas/Game4_part7/R1");
  app.advance(0.2);
  const tk::Drawn errada = tk::draw();
  EXPECT_TRUE(tk::changed(antes, errada, r1)) << tk::describe(antes, errada, r1);
  bool erro = false;
  for (size_t i = sons; i < plat::audioLog().size(); ++i) erro = erro || plat::audioLog()[i].clip.find("erro") != std::string::npos;
  EXPECT_TRUE(erro) << "the wrong sound plays too";
  app.advance(1.5);
  const tk::Drawn depois = tk::draw();
  EXPECT_FALSE(tk::changed(antes, depois, r1)) << "the cross is gone: " << tk::describe(antes, depois, r1);
  // The next tap is taken at once.
  toca("Canvas/Game4_part7/R3");
  app.advance(0.2);
  const plat::Rect r3 = obj("Canvas/Game4_part7/R3")->worldRect();
  EXPECT_TRUE(tk::changed(depois, tk::draw(), r3));
}

// A picture dropped on its truck's edge beside the next truck, with the picture's corner over that
// one: the finger is over its own truck, and so the drop is right and the truck shows its cargo.
TEST_F(Caminhos, ATrucksPictureDroppedOnItsEdgeBesideTheNextTruckCountsRight) {
  abre("CHALLENGE_51_7", 51, "Canvas", "Jogo 5");
  app.advance(0.6);  // every truck but the first wholly on the screen
  auto* jogo = obj("Canvas/Jogo 5")->get<orvik1::ValidaJogo5>();
  // A picture that stands left of its truck, so that it comes in over its own truck first and
  // reaches the next one last, the truck having a next one on the screen.
  std::string peca;
  int k = -1;
  for (int i = 0; i < 4 && k < 0; ++i) {
    plat::GameObject* c = obj("Canvas/Jogo 5/PainelCaminhoes/Caminhao" + std::to_string(i));
    const std::string w = c->findChild("Palavra")->get<plat::Text>()->text;
    plat::GameObject* p = d.find("Canvas/Jogo 5/" + w);
    if (p && p->worldRect().center().x < c->worldRect().x + c->worldRect().w - 300) peca = w, k = i;
  }
  ASSERT_GE(k, 0) << "no picture left of its truck";
  plat::GameObject* caminhao = obj("Canvas/Jogo 5/PainelCaminhoes/Caminhao" + std::to_string(k));
  plat::GameObject* proximo = obj("Canvas/Jogo 5/PainelCaminhoes/Caminhao" + std::to_string(k + 1));
  const plat::Rect r = caminhao->worldRect(), n = proximo->worldRect();
  const float gap = n.x - (r.x + r.w);
  // Released with the finger 30 px inside its truck's right edge (the trucks drive on while the
  // drag lasts, 0.18 s): the picture, wider than the gap, reaches over the next truck's edge.
  const float deriva = jogo->Speed * 0.18f;
  const plat::Vec2 onde{r.x + r.w - 30 + deriva, r.center().y};
  ASSERT_GT(obj("Canvas/Jogo 5/" + peca)->worldRect().w / 2, 30 + gap);
  const tk::Drawn antes = tk::draw();
  ASSERT_TRUE(d.dragTo("Canvas/Jogo 5/" + peca, onde));
  app.advance(0.2);
  EXPECT_EQ(jogo->Acertos, 1) << peca << " onto truck " << k;
  EXPECT_EQ(jogo->Erros, 0);
  const plat::Rect agora = caminhao->worldRect();
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, agora)) << "its cargo shows: " << tk::describe(antes, depois, agora);
}

TEST_F(Caminhos, ChainSevensLetterGameSaysToTouchTheLettersNotToListen) {
  abre("CHALLENGE_51_7", 51, "Canvas", "Game6");
  const std::string titulo = obj("Canvas/Game6/Game6Titulo")->get<plat::Text>()->text;
  EXPECT_EQ(titulo, engine::conteudo().instrucao("complete_word", "pt"));
  EXPECT_EQ(titulo.find("Ouça"), std::string::npos) << titulo;
  EXPECT_GE(tk::contrast(tk::draw(1920, 1080), obj("Canvas/Game6/Game6Titulo")->worldRect()), 4.5);
}

}  // namespace
