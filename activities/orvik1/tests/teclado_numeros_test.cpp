// The number keypad game: the heard numbers typed on the keypad.
#include "activities/orvik1/teclado_numeros.h"

#include <algorithm>

#include "activities/orvik1/tests/cadeia.h"

namespace {

using cadeia::Cadeia;

// Each test starts with the keypad screen open. jogoObj is a handle that turns false once its
// object is destroyed, so jogo() gives null after the game has ended instead of a dangling
// pointer.
struct CadeiaTeclado : Cadeia {
  plat::Obj jogoObj;
  void SetUp() override {
    Cadeia::SetUp();
    abre("Numeros");
    jogoObj = obj("Numeros");
  }
  orvik1::ValidaJogo4* jogo() { return jogoObj ? jogoObj->get<orvik1::ValidaJogo4>() : nullptr; }
  std::string display() { return d.text("TextNumbers"); }
  bool fundo(const char* n) { return obj(n)->get<plat::Image>()->enabled(); }
  void digita(const std::string& n) {
    for (char c : n) toca(std::string("Tecla") + c);
  }
};

TEST_F(CadeiaTeclado, AllNineNumbersInAShuffledOrderAndTheFirstDigitShowsAtOnce) {
  // A copy is sorted, which leaves the game's own order alone and shows that each of 0 to 8 occurs
  // exactly once.
  auto p = jogo()->Posicoes;
  std::sort(p.begin(), p.end());
  EXPECT_EQ(p, (std::array<int32_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  const std::string pedido = jogo()->pedido();
  toca("BtnOuvirNumero");
  EXPECT_EQ(obj("controle")->get<plat::AudioSource>()->clip.name(), "Sons/Baloes/" + pedido);
  digita(pedido.substr(0, 1));
  // The number asked depends on the shuffle, yet its first digit is expected to be 1 every time.
  EXPECT_EQ(display(), "1");
}

TEST_F(CadeiaTeclado, ARightNumberIsGreenThenSoundsAndCoversTheKeypad) {
  const std::string pedido = jogo()->pedido();
  digita(pedido);
  EXPECT_EQ(display(), pedido);
  EXPECT_TRUE(fundo("FundoDisplayVerde"));
  EXPECT_EQ(jogo()->Level, 1);
  toca("Tecla5");  // a third digit in the wait
  // The level has already gone up, but the hit sound and the cleared display come only between 0.7
  // and 0.9 s after the digits.
  app.advance(0.7);
  EXPECT_EQ(display(), pedido);
  EXPECT_EQ(clipe(), "");
  app.advance(0.2);
  EXPECT_EQ(clipe(), "Sons/sample/acerto");
  EXPECT_EQ(display(), "");
  EXPECT_FALSE(fundo("FundoDisplayVerde"));
  EXPECT_TRUE(d.visible("Telabranca"));
  EXPECT_EQ(jogo()->Level, 1) << "the third digit counted nothing";
  EXPECT_FALSE(obj("BtnOuvirNumero")->get<plat::Button>()->interactable) << "while the hit sound plays";
  app.advance(1.2);
  toca("BtnOuvirNumero");
  app.runFrames(2);
  EXPECT_FALSE(d.visible("Telabranca")) << "gone once the next number was heard";
}

TEST_F(CadeiaTeclado, AWrongNumberIsRedForASecondAndTheSameNumberStays) {
  const std::string pedido = jogo()->pedido();
  // Wrong whichever number is asked, as those start with 1. Unlike a hit, a miss sounds at once.
  digita("20");
  EXPECT_EQ(display(), "20");
  EXPECT_TRUE(fundo("FundoDisplayVermelho"));
  EXPECT_EQ(clipe(), "Sons/sample/erro");
  app.advance(0.9);
  EXPECT_EQ(display(), "20");
  app.advance(0.2);
  EXPECT_EQ(display(), "");
  EXPECT_FALSE(fundo("FundoDisplayVermelho"));
  EXPECT_EQ(jogo()->Erros, 1);
  EXPECT_EQ(jogo()->pedido(), pedido);
  // The clear key empties the typed digit and counts nothing.
  digita("1");
  toca("TeclaLimpa");
  EXPECT_EQ(display(), "");
  EXPECT_EQ(jogo()->Erros, 1);
}

TEST_F(CadeiaTeclado, NineRightWinAndThreeWrongLoseAndTheGameGoes) {
  struct Caso {
    bool ganha;
    const char* contador;
  };
  for (const Caso& c : {Caso{true, "acertosCalc"}, Caso{false, "errosCalc"}}) {
    SCOPED_TRACE(c.contador);
    abre("Numeros");
    jogoObj = obj("Numeros");
    for (int i = 0; i < (c.ganha ? 9 : 3); ++i) {
      ASSERT_TRUE(jogo()) << i;
      // A right number leaves the keypad covered until the next one is heard, so from the second
      // round on the listen button comes first. A wrong number brings no cover, and "99" is typed
      // straight away.
      if (c.ganha && i > 0) {
        toca("BtnOuvirNumero");
        app.advance(0.1);
      }
      digita(c.ganha ? jogo()->pedido() : "99");
      app.advance(2.0);  // the judging wait and the hit sound
    }
    app.runFrames(2);
    EXPECT_FALSE(jogoObj) << "destroyed";
    EXPECT_EQ(pref(c.contador), 1);
    // A sum of 1 means that the other counter stayed at 0 and that the first run's win is not
    // carried into the second.
    EXPECT_EQ(pref("acertosCalc") + pref("errosCalc"), 1);
    EXPECT_TRUE(d.visible("Jogo 5"));
  }
}

}  // namespace
