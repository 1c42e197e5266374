// The butterfly closing game, alone and as the end of the chain's scene.
#include "activities/orvik1/borboletas.h"

#include "activities/orvik1/tests/cadeia.h"
#include "platform/ui/tween.h"

namespace {

using cadeia::Cadeia;

// Game7 opened by itself, with both counters set to 0 after the load, so any count read here was
// made by the butterflies.
struct CadeiaBorboletas : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    abre("Game7");
  }
  orvik1::ValidaGame7* jogo() { return comp<orvik1::ValidaGame7>("Game7"); }
  std::string b(int i) { return "Borboleta" + std::to_string(i); }
  // Reads the picture's own switch, because butterflies and flyers are hidden by turning off their
  // image while the object stays active.
  bool imagem(plat::GameObject* o) { return o->get<plat::Image>()->enabled(); }
  // A flight lasts about 2 s under a blocker, so 2.1 s lets it land before the next tap.
  void escolhe(int i) {
    toca(b(i));
    app.advance(2.1);
  }
};

TEST_F(CadeiaBorboletas, ARightPickFliesItsColourToItsPlaceInAnInOutQuartic) {
  // Butterflies 1, 2, 3, 7 and 9 are flown by AnimaAzul, the other five by AnimaLaranja.
  const bool azul[10] = {false, true, true, true, false, false, false, true, false, true};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    plat::GameObject* voa = obj(azul[i] ? "AnimaAzul" : "AnimaLaranja");
    plat::GameObject* borboleta = obj(b(i));
    // Saved before the tap, since after the flight the butterfly itself stands at its Trajeto
    // place.
    const plat::Vec3 de = borboleta->position();
    toca("BtnOuvirBorboleta");
    app.runFrames(1);
    toca(b(i));
    EXPECT_TRUE(d.visible("Bloqueio7"));
    EXPECT_TRUE(imagem(voa));
    EXPECT_FALSE(imagem(borboleta));
    EXPECT_EQ(borboleta->findChild("Nome")->get<plat::Text>()->text, "") << "its label is emptied";
    if (i == 0) {
      // Half-way in time the in-out quartic has covered half the way; a quarter in, far less.
      const plat::Vec3 para = obj("Trajeto0")->position();
      app.advance(0.48);
      // An in-out quartic covers 8t⁴ in its first half: at 0.48 s of 2 s, t is 0.24 and the way
      // covered about 0.03, where a linear flight would show 0.24.
      const float quarto = (voa->position().x - de.x) / (para.x - de.x);
      EXPECT_LT(quarto, 0.1f);
      app.advance(0.5);
      EXPECT_NEAR((voa->position().x - de.x) / (para.x - de.x), 0.5f, 0.05f);
      app.advance(1.1);
    } else {
      app.advance(2.1);
    }
    // The tenth pick ends the game and hides Parque, so the landing is checked for the first nine
    // only.
    if (i < 9) {
      EXPECT_FALSE(imagem(voa));
      EXPECT_TRUE(imagem(obj(b(i))));
      EXPECT_EQ(obj(b(i))->position().x, obj("Trajeto" + std::to_string(i))->position().x);
      EXPECT_FALSE(obj(b(i))->findChild("Asa")->get<plat::Image>()->enabled()) << "its second picture is off";
      EXPECT_FALSE(d.visible("Bloqueio7"));
    }
  }
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_EQ(d.text("TxtPorcentagem"), "100%");
  EXPECT_TRUE(d.visible("PnlParabens"));
  EXPECT_FALSE(d.visible("Parque"));
  EXPECT_EQ(pref("totalJogo"), 100);
}

// Butterflies are asked in number order. Picks 0 and 1 are right, which leaves 2 asked; then 0, 6
// and 8 are the three misses.
TEST_F(CadeiaBorboletas, AWrongPickFliesToTheErrorPlaceAndAFlownOneIsWrongToo) {
  escolhe(0);
  escolhe(1);
  escolhe(0);  // flown already; 2 is asked
  EXPECT_EQ(jogo()->Erros, 1);
  EXPECT_EQ(jogo()->Level, 2) << "a wrong pick keeps the butterfly asked";
  plat::GameObject* laranja = obj("AnimaLaranja");
  EXPECT_EQ(laranja->position().x, obj("ErroBorboleta")->position().x);
  EXPECT_TRUE(imagem(laranja)) << "it stays at the error place";
  EXPECT_TRUE(imagem(obj(b(0))));
  escolhe(6);
  EXPECT_EQ(pref("errosCalc"), 0);
  // A bare tap with no time advanced, because the loss must count on the touch and not after the
  // flight.
  toca(b(8));
  EXPECT_EQ(pref("errosCalc"), 1) << "the third wrong pick ends the game at once";
  EXPECT_EQ(d.text("TxtPorcentagem"), "0%");
  EXPECT_TRUE(d.visible("PnlTenteNovamente"));
  EXPECT_FALSE(d.visible("Parque"));
  EXPECT_EQ(pref("totalJogo"), 0);
}

}  // namespace
