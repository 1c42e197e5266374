// The scrolling picture-to-box game: pictures dragged off the band into the boxes by their labels.
#include "activities/orvik1/caixas.h"

#include <algorithm>
#include <set>

#include "activities/orvik1/tests/cadeia.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace {

using cadeia::Cadeia;

// Compared as a set because the order changes between loads; with five distinct words, a repeated
// or absent picture leaves the set short and fails the comparison.
const std::set<std::string> kPalavras{"ELEPHANT", "TURTLE", "CASTLE", "ANT", "FISH"};

// Starts each test on an opened Game5. The helpers read labels and band at the moment of the call,
// since a right drop empties a label and takes its picture off the band.
struct CadeiaCaixas : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    abre("Game5");
  }
  orvik1::ValidaGame5* jogo() { return comp<orvik1::ValidaGame5>("Game5"); }
  std::string rotulo(int n) { return d.text("Rotulo" + std::to_string(n)); }
  // Finds a word only while its label is filled: after a right drop the same word yields "", so a
  // test that needs the box later must keep its name.
  std::string caixaDe(const std::string& w) {
    for (int n = 1; n <= 5; ++n)
      if (rotulo(n) == w) return "Caixa" + std::to_string(n);
    return "";
  }
  // Takes the lowest-numbered box with another word, skipping emptied labels so that a wrong drop
  // does not aim at a box already closed.
  std::string caixaErrada(const std::string& w) {
    for (int n = 1; n <= 5; ++n)
      if (rotulo(n) != w && !rotulo(n).empty()) return "Caixa" + std::to_string(n);
    return "";
  }
  // The words whose pictures are still on the band, in band order.
  std::vector<std::string> naFaixa() {
    std::vector<std::string> v;
    for (plat::GameObject* o : obj("BackGroundObjetos")->children()) v.push_back(o->name());
    return v;
  }
  void solta(const std::string& w, const std::string& caixa) {
    arrasta(w, caixa);
    app.advance(1.3);
  }
};

TEST_F(CadeiaCaixas, PicturesAndLabelsAreTheFiveWordsInTwoOrders) {
  std::set<std::string> figuras, rotulos;
  for (plat::GameObject* o : obj("BackGroundObjetos")->children()) {
    figuras.insert(o->name());
    EXPECT_EQ(o->get<plat::Image>()->sprite, "Baloes/" + o->name());
  }
  for (int n = 1; n <= 5; ++n) rotulos.insert(rotulo(n));
  EXPECT_EQ(figuras, kPalavras);
  EXPECT_EQ(rotulos, kPalavras);
  // Over a few loads the picture at place i and the label at place i part ways.
  int iguais = 0;
  // One load may match by chance, so the test fails only if all ten do.
  for (int carga = 0; carga < 10; ++carga) {
    carrega();
    so("Game5");
    std::vector<std::string> f = naFaixa(), r;
    for (int n = 1; n <= 5; ++n) r.push_back(rotulo(n));
    iguais += f == r;
  }
  EXPECT_LT(iguais, 10);
}

TEST_F(CadeiaCaixas, TheBandRunsAt150AtHeight45AndJumpsBackPast1100) {
  plat::GameObject* faixa = obj("BackGroundObjetos");
  const float x0 = faixa->localPosition().x;
  app.advance(1.0);
  // The tolerance of 4 is about 0.027 s of travel at 150 a second.
  EXPECT_NEAR(faixa->localPosition().x - x0, 150, 4);
  EXPECT_EQ(faixa->localPosition().y, 45);
  // One frame has to carry the band from 1098 past 1100, so it must last over 2/150 s, about 0.013
  // s. Starting at height 10 shows that the game sets 45 itself.
  faixa->setLocalPosition({1098, 10, 0});
  app.runFrames(1);
  EXPECT_EQ(faixa->localPosition().x, -1150);
  EXPECT_EQ(faixa->localPosition().y, 45);
}

TEST_F(CadeiaCaixas, ARightDropEmptiesTheLabelClosesTheBoxAndClearsThePicture) {
  const std::string w = naFaixa()[2];
  const std::string caixa = caixaDe(w);
  solta(w, caixa);
  // substr(5) cuts off "Caixa", so "Caixa3" leads to "Rotulo3".
  EXPECT_EQ(d.text("Rotulo" + caixa.substr(5)), "");
  EXPECT_EQ(obj(caixa)->get<plat::Image>()->sprite, "Baloes/CaixaFechada");
  const plat::Color c = obj(w)->get<plat::Image>()->color;
  EXPECT_EQ(c.a, 0);
  EXPECT_EQ(c.r + c.g + c.b, 0);
  EXPECT_NE(obj(w)->parent()->name(), "BackGroundObjetos") << "it stays where it was dropped";
  EXPECT_EQ(jogo()->Questoes, 1);
  EXPECT_EQ(jogo()->Erros, 0);
}

TEST_F(CadeiaCaixas, FourRightAndOneWrongWinWithAPictureLeft) {
  std::vector<std::string> ws = naFaixa();
  solta(ws[0], caixaErrada(ws[0]));
  EXPECT_EQ(jogo()->Erros, 1);
  // The miss and these four hits make five drops. ws[0] goes again after its miss; ws[4] is never
  // dragged and is the picture left.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(d.visible("Game5")) << i;
    solta(ws[i], caixaDe(ws[i]));
  }
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_EQ(pref("errosCalc"), 0);
  EXPECT_FALSE(d.visible("Game5"));
  EXPECT_TRUE(d.visible("Game6"));
}

TEST_F(CadeiaCaixas, TheThirdWrongLosesAlsoAsTheFifthDrop) {
  std::vector<std::string> ws = naFaixa();
  solta(ws[0], caixaDe(ws[0]));
  solta(ws[1], caixaErrada(ws[1]));
  solta(ws[2], caixaDe(ws[2]));
  solta(ws[3], caixaErrada(ws[3]));
  // With two right and two wrong the game must still be open; the next drop is both the fifth and
  // the third wrong.
  ASSERT_TRUE(d.visible("Game5"));
  solta(ws[4], caixaErrada(ws[4]));
  EXPECT_EQ(pref("errosCalc"), 1);
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_TRUE(d.visible("Game6"));
}

TEST_F(CadeiaCaixas, NoBoxOrNoBoxNameSendsThePictureBackUncounted) {
  // Two triggers that are no boxes, above the band.
  plat::GameObject* fundo = obj("Background");
  // "Caixa9" starts like a box but its number is beyond 5; "Fundo" lacks the prefix altogether.
  for (const char* nome : {"Caixa9", "Fundo"}) {
    plat::Image* img = plat::ui::image(fundo, nome, {nome[0] == 'F' ? 500.0f : -500.0f, 350, 200, 60});
    img->raycastTarget = false;
    img->go().add<plat::BoxCollider2D>()->isTrigger = true;
    img->go().setLayer(orvik1::kCamadaAlvos);
  }
  app.runFrames(2);
  const std::string w = naFaixa()[1];
  // The home place is relative to the band, so the comparison holds while the band scrolls.
  const float x = comp<orvik1::PositionObjects>(w)->PosicaoX;
  plat::clearLog();
  for (const char* alvo : {"Caixa9", "Fundo"}) {
    arrasta(w, alvo);
    EXPECT_EQ(obj(w)->parent()->name(), "BackGroundObjetos") << alvo;
    EXPECT_EQ(obj(w)->localPosition(), (plat::Vec3{x, 0, 0})) << alvo;
  }
  EXPECT_TRUE(plat::logContains("ignores \"Caixa9\""));
  EXPECT_TRUE(plat::logContains("ignores \"Fundo\""));
  arrastaPor(w, {{960, 1000}});
  EXPECT_EQ(obj(w)->parent()->name(), "BackGroundObjetos");
  EXPECT_EQ(jogo()->Questoes, 0);
  EXPECT_EQ(jogo()->Erros, 0);
}

}  // namespace
