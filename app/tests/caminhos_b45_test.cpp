// Book 4's listen-and-choose and listen-and-pair screens past their first wrong answer, on the
// shipped chains, read in the drawn frame: a wrong pick leaves its picture seen and still the
// answer to its own word; a lost screen takes no more answers until it hands over; a wrong pair
// veils the pictures only until the next sound.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/support/caminhos.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;
using Caminhos = testes::Caminhos;

int tocados(const std::string& parte) {
  int n = 0;
  for (const plat::AudioEvent& e : plat::audioLog()) n += e.clip.find(parte) != std::string::npos;
  return n;
}

// The magnifier's wrong pick: the broken mark is drawn on the picture, the picture still shows
// (each step's layout check finds it uncovered) and is still the answer to its own word.
TEST_F(Caminhos, AWrongPickUnderTheMagnifierStaysAPictureToFind) {
  abre("CHALLENGE_4_3", 4, "Canvas", "CHA_3_3_2");
  toca("btSomCG20");  // the first word
  app.advance(1.5);
  const plat::Rect r1 = obj("r1")->worldRect();
  const tk::Drawn antes = tk::draw();
  toca("r1");  // the second word's picture: wrong
  app.advance(1.5);
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, r1)) << "the broken mark is drawn: " << tk::describe(antes, depois, r1);
  EXPECT_TRUE(tk::showsPicture(depois, {r1.x + r1.w * 0.3f, r1.y + r1.h * 0.3f, r1.w * 0.4f, r1.h * 0.4f}))
      << "the picture shows under the mark";
  std::string cobre = "(not shown)";
  for (const plat::ScreenItem& i : d.screen())
    if (i.path == "Canvas/CHA_3_3_2/r1") cobre = i.coveredBy;
  EXPECT_EQ(cobre, "") << "the picture takes its taps";
  toca("btSomCG21");  // its own word
  app.advance(1.5);
  plat::clearAudioLog();
  toca("r1");
  app.advance(0.3);
  EXPECT_EQ(tocados("acerto"), 1) << "the picture marked wrong before is right for its own word";
}

// The animal rounds: a wrong tap draws its mark; the third loses the screen, which then stays
// behind its blocker (a tap is not taken) until the next screen comes.
TEST_F(Caminhos, TheAnimalRoundsLostTakeNoMoreTapsUntilTheNextScreen) {
  abre("CHALLENGE_4_4", 4, "Canvas", "CHA_3_4_6");
  const plat::Rect r1 = obj("r1")->worldRect();
  const tk::Drawn antes = tk::draw();
  toca("r1");  // round 0 asks for r0
  app.advance(0.2);
  const tk::Drawn marca = tk::draw();
  EXPECT_TRUE(tk::changed(antes, marca, r1)) << "the wrong mark: " << tk::describe(antes, marca, r1);
  for (int i = 0; i < 2; ++i) {
    app.advance(1.2);
    toca("r1");
  }
  app.advance(1.2);  // the wrong sound is over
  EXPECT_NE(d.find("Canvas/CHA_3_4_6/fundoEspera"), nullptr) << "the lost screen stays blocked";
  EXPECT_FALSE(d.tap("r2")) << "and takes no answer";
  ASSERT_TRUE(app.runUntil([&] { return d.find("Canvas/CHA_3_4_7") != nullptr; }, 10));
  EXPECT_EQ(d.find("Canvas/CHA_3_4_6"), nullptr);
}

// The closing pairs: a wrong pair veils the pictures; the next sound lifts the veil and the pair
// of that sound is made.
TEST_F(Caminhos, AfterAWrongPairTheNextSoundLiftsTheVeilAndThePairIsMade) {
  abre("CHALLENGE_4_4", 4, "Canvas", "CHA_3_4_7");
  toca("pergunta0");
  app.advance(2.5);
  toca("resposta1");  // wrong
  app.advance(1.5);
  plat::GameObject* veu = obj("Canvas/CHA_3_4_7/bloqueiaCampo");
  ASSERT_NE(veu, nullptr);
  EXPECT_TRUE(veu->activeInHierarchy()) << "the pictures are veiled";
  const plat::Rect r0 = obj("resposta0")->worldRect();
  const tk::Drawn velado = tk::draw();
  toca("pergunta0");
  app.advance(2.5);
  EXPECT_FALSE(veu->activeInHierarchy()) << "the sound lifts the veil";
  const tk::Drawn livre = tk::draw();
  EXPECT_TRUE(tk::changed(velado, livre, r0)) << tk::describe(velado, livre, r0);
  plat::clearAudioLog();
  toca("resposta0");
  app.advance(0.3);
  EXPECT_EQ(tocados("acerto"), 1) << "the pair is made";
}

// The brushes' screen says what the child does there, as the content table gives it: listen and
// touch (the found picture takes the brush's colour; no colour is chosen).
TEST_F(Caminhos, TheBrushesScreenSaysToListenAndTouch) {
  abre("CHALLENGE_4_5", 4, "Canvas", "CHA_3_5_6");
  const std::string chave = engine::conteudo().atividade(4, 5, "CHA_3_5_6").instrucao;
  ASSERT_FALSE(chave.empty());
  EXPECT_EQ(d.text("Canvas/CHA_3_5_6/CHA_3_5_6Titulo"), engine::textoDaInstrucao(chave));
}

}  // namespace
