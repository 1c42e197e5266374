// Paths through Grendo games past their opening, on the shipped scenes, read in the drawn frame:
// the two-picture turns of lesson 22 asked by a touch, the drag game's help taken away by a tap
// anywhere, lesson 8's buckets asked by a touch and its colouring page painted, lesson 7's fruit
// pairs won after a wrong pair.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/tests/support/caminhos.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace {

struct Grendo : testes::Caminhos {
  // The game as the map's launcher opens it.
  void abreJogo(const std::string& cena, int livro) {
    app::registerAll();
    testes::alunaNoLivro(livro);
    plat::prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.runFrames(3);
  }
  // The last clip played since `desde` whose name starts with `prefixo`, "" when none.
  static std::string ouvido(size_t desde, const std::string& prefixo) {
    std::string c;
    for (size_t i = desde; i < plat::audioLog().size(); ++i)
      if (plat::audioLog()[i].clip.rfind(prefixo, 0) == 0) c = plat::audioLog()[i].clip;
    return c;
  }
  static std::string instrucao(const std::string& chave) { return engine::conteudo().instrucao(chave, "pt"); }
  plat::Rect ondeNaCena(const std::string& nome) {
    for (const plat::ScreenItem& i : d.sceneColliders())
      if (i.object && i.object->name() == nome) return i.rect;
    ADD_FAILURE() << nome << " is not on the screen";
    return {};
  }
};

TEST_F(Grendo, Lesson22sTurnsSayToTouchAndTheTouchedRightPictureIsMarked) {
  abreJogo("CHALLENGE_47_22", 47);
  EXPECT_EQ(d.text("Instrucao"), instrucao("listen_touch")) << "two pictures to touch, nothing to drag";
  const size_t marca = plat::audioLog().size();
  toca("BtnOk");
  app.advance(0.3);
  // The word heard, and the picture of that word.
  const std::string clip = ouvido(marca, "Sons/fun_gv1_l22_");
  ASSERT_FALSE(clip.empty()) << "the turn's word is heard";
  std::string figura;
  for (const auto& p : engine::conteudo().atividade(47, 22, "CHALLENGE_47_22").palavras)
    if (p.clip == clip) figura = p.figura;
  ASSERT_FALSE(figura.empty()) << clip;
  app.runUntil([&] { return !d.visible("pnlEspera"); }, 10);
  std::string certa;
  for (const char* o : {"objPerg1", "objPerg2"})
    if (obj(o)->get<plat::RawImage>()->texture == figura) certa = o;
  ASSERT_FALSE(certa.empty()) << figura << " is shown";
  const plat::Rect onde = obj(certa)->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  toca(certa);
  app.advance(0.3);
  const plat::testkit::Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(antes, depois, onde)) << plat::testkit::describe(antes, depois, onde);
  EXPECT_TRUE(d.visible(certa + "Acerto")) << "the right mark is on the touched picture";
}

TEST_F(Grendo, TheDragGamesHelpCoversTheWholeScreenAndATapAnywhereTakesItAway) {
  abreJogo("CHALLENGE_48_2", 48);
  toca("btStart");
  app.advance(0.5);
  const plat::Rect botao = obj("btSomCG23")->worldRect();
  const plat::Vec2 ondeToca = d.screenPoint(obj("btSomCG23"));
  const plat::testkit::Drawn jogo = plat::testkit::draw();
  toca("btAjuda");  // the step check reads the screen: nothing of the game is half hidden under the help
  app.advance(0.2);
  ASSERT_TRUE(d.visible("imagemAjuda"));
  const plat::testkit::Drawn ajuda = plat::testkit::draw();
  const plat::Rect cartao = obj("CartaoAjuda")->worldRect();
  EXPECT_TRUE(plat::testkit::showsPicture(ajuda, cartao)) << "the help's picture is drawn";
  EXPECT_FALSE(d.tap("btSomCG23")) << "the game under the help takes no tap";
  // A tap where a sound button lies, on the veil: the help goes, the game is as it was.
  ASSERT_TRUE(d.tapAt(ondeToca));
  app.advance(0.2);
  EXPECT_FALSE(d.visible("imagemAjuda"));
  const plat::testkit::Drawn depois = plat::testkit::draw();
  EXPECT_FALSE(plat::testkit::changed(jogo, depois, botao)) << plat::testkit::describe(jogo, depois, botao);
  EXPECT_TRUE(d.tap("btSomCG23")) << "the sound button takes taps again";
}

TEST_F(Grendo, Lesson8sBucketsAreTouchedAndItsColouringPageIsPaintedInTheColourPicked) {
  abreJogo("CHALLENGE_47_8", 47);
  EXPECT_EQ(d.text("Instrucao"), instrucao("listen_touch")) << "the buckets are touched, not painted";
  auto livre = [&] { return obj("btSom")->get<plat::Button>()->interactable; };
  size_t marca = plat::audioLog().size();
  toca("btStart");
  // Each colour heard, its bucket touched.
  for (int rodada = 0; rodada < 6; ++rodada) {
    const std::string clip = ouvido(marca, "Sons/fun_gv1_l8_");
    ASSERT_FALSE(clip.empty()) << "round " << rodada;
    app.runUntil(livre, 10);
    marca = plat::audioLog().size();
    const std::string balde = "BaldeToque" + clip.substr(clip.size() - 1);
    const auto r = d.tap(balde);
    ASSERT_TRUE(r) << balde << ": " << r.error;
    app.advance(0.1);
  }
  app.runUntil([&] { return d.visible("btStart"); }, 5);
  toca("btStart");
  app.advance(0.5);
  EXPECT_EQ(d.text("Instrucao"), instrucao("paint_free"));
  // The third colour of the palette, then the first part of the drawing.
  const plat::Rect parte = ondeNaCena("Parte0");
  const plat::testkit::Drawn branca = plat::testkit::draw();
  toca("Cor2");
  toca("Parte0");
  app.advance(0.2);
  const plat::testkit::Drawn pintada = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(branca, pintada, parte, 0.1)) << plat::testkit::describe(branca, pintada, parte);
  const plat::Color cor = d.find("Cor2")->get<plat::Image>()->color;
  EXPECT_EQ(d.find("Parte0")->get<plat::SpriteRenderer>()->color, cor) << "the part takes the colour picked";
  // Done: the back button gives the sticker (the book's album comes).
  toca("BtnVoltar");
  app.advance(1.5);
  EXPECT_TRUE(app.eng().sceneByName("GameScore") != nullptr) << "the album follows the colouring page";
}

TEST_F(Grendo, Lesson7sPairsAreStillMadeAfterAWrongPairAndTheGameIsWon) {
  abreJogo("CHALLENGE_47_7", 47);
  toca("BtnOk");
  // Until the waiting panel has stayed away for a second (a word, then the pair's sound, hold it).
  auto espera = [&] {
    for (double t = 0, livre = 0; t < 20 && livre < 1.0; t += 0.1) {
      app.advance(0.1);
      livre = d.visible("PnlEspera") ? 0 : livre + 0.1;
    }
  };
  for (int turno = 1; turno <= 2; ++turno) {
    SCOPED_TRACE("turn " + std::to_string(turno));
    // The fruits as they are dealt and shown (the second turn a second after the first one's last
    // pair), before they are hidden: the cards by fruit.
    app.runUntil([&] { return d.visible("PnlEspera"); }, 5);
    app.advance(0.5);
    std::map<std::string, std::vector<int>> cartas;
    for (int n = 1; n <= 10; ++n)
      cartas[app.eng().find("cartaFruta" + std::to_string(n))->get<plat::RawImage>()->texture].push_back(n);
    ASSERT_EQ(cartas.size(), 5u);
    espera();
    if (turno == 1) {
      // A wrong pair first: both cards are turned back, and "Oops!" is heard.
      const int a = cartas.begin()->second[0], b = std::next(cartas.begin())->second[0];
      const plat::Rect onde = obj("carta" + std::to_string(a))->worldRect();
      const plat::testkit::Drawn costas = plat::testkit::draw();
      const size_t marca = plat::audioLog().size();
      toca("carta" + std::to_string(a));
      espera();
      toca("carta" + std::to_string(b));
      espera();
      EXPECT_EQ(ouvido(marca, "Sons/nao"), "Sons/nao");
      const plat::testkit::Drawn depois = plat::testkit::draw();
      EXPECT_FALSE(plat::testkit::changed(costas, depois, onde)) << plat::testkit::describe(costas, depois, onde);
    }
    for (const auto& [fruta, par] : cartas) {
      ASSERT_EQ(par.size(), 2u) << fruta;
      toca("carta" + std::to_string(par[0]));
      espera();
      toca("carta" + std::to_string(par[1]));
      espera();
      if (fruta != cartas.rbegin()->first) {  // (the turn's last pair: all cards turn for the next deal)
        EXPECT_GT(app.eng().find("cartaFruta" + std::to_string(par[0]))->get<plat::RawImage>()->color.a, 0.5f)
            << fruta << " stays shown";
      }
    }
  }
  app.advance(1.0);
  EXPECT_TRUE(app.eng().sceneByName("GameScore") != nullptr) << "the album follows the second turn";
}

}  // namespace
