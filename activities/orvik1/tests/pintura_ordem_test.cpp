// The paint parts, the word-drop part and the card-order part, each on a fixture chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik1/arraste.h"
#include "activities/orvik1/memoria_pintura.h"
#include "activities/orvik1/ordem_cartas.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik1/tests/support/cena.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

using cena::escondido;

// The part with a small blocker marker, so that it covers nothing.
template <class T>
T* parte(plat::GameObject* c, const std::string& nome = "Parte") {
  T* p = cena::parte<T>(c, nome);
  p->fundoEspera = escondido(&p->go(), "fundoEspera", {900, 500, 4, 4});
  return p;
}

// Each test starts from what abre leaves behind: both chain counters at 3 and an empty audio log.
// So one solved part reads as h() == 4, one lost part as e() == 4, and vezes counts only sounds
// made since the opening.
struct Telas : cena::Desafio {
  void solta(const std::string& nome) { cena::pressiona(app, d, nome); }
  // A card led onto another and held there a few frames before the release.
  void arrasta(const std::string& de, const std::string& para) {
    // The end point is read once, before the drag, so it stays where the target card stood even if
    // that card moves away during the swap. Giving it twice keeps the pointer there.
    const plat::Vec2 b = d.screenPoint(app.eng().find(para));
    kit::teste::arrastaPor(app, d, app.eng().find(de), {b, b});
    app.runFrames(3);
  }
  plat::Color cor(const std::string& nome) { return app.eng().find(nome)->get<plat::Image>()->color; }
  int vezes(const std::string& clip) { return static_cast<int>(tocou(clip).size()); }
};

// ------------------------------------------------------------------ Game5_part7

// Pots "pote0" (red), "pote1" (green), "pote20" (no paint), "pote7" (no such colour); regions
// "r0".."r2" (white); answer buttons "sim" (1) and "nao" (2).
void tinta(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Game5_part7>(c);
  p->coresTinta = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  float x = -800;
  for (int id : {0, 1, 20, 7}) {
    plat::ui::button(&p->go(), "pote" + std::to_string(id), {x, 400, 100, 100})->onClick.add([p, id] { p->setaCor(id); });
    x += 150;
  }
  for (int i = 0; i < 3; ++i) {
    plat::Image* img = plat::ui::image(&p->go(), "r" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0, 200, 200});
    img->go().add<plat::Button>();
    auto* r = img->go().add<orvik1::pintarCha>();
    r->id = i;
    r->script = p->handle<kit::Pintura>();
  }
  plat::ui::button(&p->go(), "sim", {-200, -400, 100, 100})->onClick.add([p] { p->acertouErrou(1); });
  plat::ui::button(&p->go(), "nao", {200, -400, 100, 100})->onClick.add([p] { p->acertouErrou(2); });
}

// Pots are tapped through toca, which fails the test if a tap is refused; regions get a raw press
// and release. r0 stays white after colour 20 but its button goes off, and r1 is pressed twice to
// show that a painted region takes a newer colour.
TEST_F(Telas, Game5Part7PaintsWithTheLastColourAndColour20PaintsNothing) {
  abre(&tinta);
  toca({"pote20"});
  solta("r0");
  EXPECT_EQ(cor("r0"), plat::Color::white());
  EXPECT_FALSE(app.eng().find("r0")->get<plat::Button>()->interactable);
  toca({"pote0"});
  solta("r1");
  EXPECT_EQ(cor("r1"), (plat::Color{1, 0, 0, 1}));
  toca({"pote1"});
  solta("r1");
  EXPECT_EQ(cor("r1"), (plat::Color{0, 1, 0, 1}));
  // A colour the part does not have paints nothing (one log line).
  toca({"pote7"});
  solta("r2");
  EXPECT_EQ(cor("r2"), plat::Color::white());
  EXPECT_TRUE(plat::logContains("colour 7"));
}

// The five opening answers are three right and two wrong, one short of either limit, so both
// counters still read 3. One more answer decides the run: a fourth right takes h() to 4, a third
// wrong takes e() to 4.
TEST_F(Telas, Game5Part7SolvesAtTheFourthRightAndLosesAtTheThirdWrongBothAfter2s) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha);
    abre(&tinta);
    toca({"sim", "nao", "sim", "nao", "sim"});
    EXPECT_TRUE(ativo("Parte"));
    EXPECT_EQ(h(), 3);
    EXPECT_EQ(e(), 3);
    const int antes = vezes(ganha ? "acerto" : "erro");
    toca({ganha ? "sim" : "nao"});
    EXPECT_EQ(vezes(ganha ? "acerto" : "erro"), antes + 1);
    EXPECT_EQ(h(), ganha ? 4 : 3);
    EXPECT_EQ(e(), ganha ? 3 : 4);
    app.advance(1.9);
    EXPECT_TRUE(ativo("Parte"));
    app.advance(0.2);
    EXPECT_FALSE(ativo("Parte"));
    EXPECT_TRUE(ativo("Depois"));
    EXPECT_FALSE(ativo("fundoEspera"));
    // Clears the registered scenes and the builder before the next pass; abre registers them again
    // and puts the counters back to 3.
    TearDown();
  }
}

// ------------------------------------------------------------------ Cha_orvi1_2_part6

void pincel(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Cha_orvi1_2_part6>(c);
  p->imgAntes = plat::ui::node(&p->go(), "imgAntes", {0, 300, 10, 10});
  for (int id : {0, 1})
    plat::ui::button(&p->go(), "pincel" + std::to_string(id), {-200.0f + 200.0f * static_cast<float>(id), 0, 100, 100})
        ->onClick.add([p, id] { p->idPincel(id); });
  plat::ui::button(&p->go(), "aplica", {0, -300, 100, 100})->onClick.add([p] { p->testaAcerto("x"); });
}

TEST_F(Telas, BrushZeroSolvesAlsoAfterTwoWrongAnotherBrushLosesAtTheThirdAfter2s) {
  abre(&pincel);
  // Brush 1 applied twice makes two misses, one below the limit, so switching to brush 0 still
  // wins and h() goes from 3 to 4.
  toca({"pincel1", "aplica", "aplica", "pincel0", "aplica"});
  EXPECT_FALSE(ativo("imgAntes"));
  EXPECT_EQ(h(), 4);
  app.advance(2.1);
  EXPECT_TRUE(ativo("Depois"));
  TearDown();

  abre(&pincel);
  toca({"pincel1", "aplica", "aplica", "aplica"});
  EXPECT_EQ(e(), 4);
  EXPECT_TRUE(ativo("imgAntes"));
  // 0.6 s is past the 0.4 s miss clip, so the part is seen to outlast its sound; 1.5 s more makes
  // 2.1 s, beyond the wait.
  app.advance(0.6);
  EXPECT_TRUE(ativo("Parte"));
  app.advance(1.5);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
}

// ------------------------------------------------------------------ Cha_orvi1_4_part9

// Nine words "w1".."w9" under their slots of the same names, and a wrong slot "W".
void palavras(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, "Game4_part9", {0, 0, 1900, 1000});
  kit::VariosAlvos* p = orvik1::poeVariosAlvos(*o, "Cha_orvi1_4_part9");
  orvik1::teste::preparaParte(*p, "m");
  for (int i = 0; i < 9; ++i) {
    const std::string nome = "w" + std::to_string(i + 1);
    const float x = -800.0f + 200.0f * static_cast<float>(i);
    orvik1::teste::alvo(o, nome, {x, 300, 120, 80});
    plat::GameObject* w = orvik1::teste::peca(o, nome, {x, -300, 100, 60}, "DragAndDrop_Orvi1_4_part9");
    p->imgList.push_back(w);
  }
  orvik1::teste::alvo(o, "W", {0, 0, 120, 80});
}

TEST_F(Telas, WordDropSoundsEveryWrongDropAndOnlyTheNinthRightOne) {
  abre(&palavras);
  plat::GameObject* o = app.eng().find("Game4_part9");
  // Word and slot share a name and a parent; only the word carries a Button, which is how both
  // lookups tell them apart.
  auto pecas = [&] {
    std::vector<plat::GameObject*> v;
    for (plat::GameObject* f : o->children())
      if (f->name().size() == 2 && f->name()[0] == 'w' && f->get<plat::Button>()) v.push_back(f);
    return v;
  };
  // Taken before the first drop: a word dropped right moves under its slot and would no longer
  // turn up among the part's children.
  std::vector<plat::GameObject*> w = pecas();
  ASSERT_EQ(w.size(), 9u);
  auto slot = [&](const std::string& nome) {
    for (plat::GameObject* f : o->children())
      if (f->name() == nome && !f->get<plat::Button>()) return f;
    return static_cast<plat::GameObject*>(nullptr);
  };
  for (int i = 0; i < 2; ++i) {
    orvik1::teste::solta(app, d, w[static_cast<size_t>(i)], slot("W"));
    // Longer than the 0.3 s miss clip from preparaParte, so the next drop does not come during the
    // sound.
    app.advance(0.5);
  }
  for (int i = 0; i < 8; ++i) {
    orvik1::teste::solta(app, d, w[static_cast<size_t>(i)], slot(w[static_cast<size_t>(i)]->name()));
    app.advance(0.05);
    // The slots stand at y 300 in the part, so a local position of (0, 0) means centred within the
    // slot, as its child.
    EXPECT_EQ(w[static_cast<size_t>(i)]->localPosition().x, 0.0f);
    EXPECT_EQ(w[static_cast<size_t>(i)]->localPosition().y, 0.0f);
  }
  EXPECT_EQ(orvik1::teste::tocou("erro"), 2);
  EXPECT_EQ(orvik1::teste::tocou("acerto"), 0);
  EXPECT_TRUE(ativo("Game4_part9"));
  orvik1::teste::solta(app, d, w[8], slot(w[8]->name()));
  EXPECT_EQ(orvik1::teste::tocou("acerto"), 1);
  EXPECT_EQ(h(), 4);
  app.advance(1.9);
  EXPECT_TRUE(ativo("Game4_part9"));
  app.advance(0.2);
  EXPECT_FALSE(ativo("Game4_part9"));
  EXPECT_TRUE(ativo("mProximo"));
}

// ------------------------------------------------------------------ Game6_pt11

// Six swap cards at x -600, -300, -100, 102, 300, 882; "M0".."M3" marked, "U1" and "U2" not. The
// marked cards on the first four places sum to -898, on the last four to 1184.
struct Ordem {
  std::vector<std::string> cartas;  // names, by place
};
// The card order reaches the scene builder through this one shared object, because cartas takes
// nothing but the scene. It outlives a test, so each test must fill it before abre.
Ordem& ordem() {
  static Ordem o;
  return o;
}
void cartas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Game6_pt11>(c, "Game6_part10");
  const float xs[] = {-600, -300, -100, 102, 300, 882};
  std::vector<plat::Obj> marcadas(4);
  for (size_t i = 0; i < ordem().cartas.size(); ++i) {
    const std::string& nome = ordem().cartas[i];
    plat::GameObject* k = &plat::ui::button(c, nome, {xs[i], -200, 90, 150}, nome)->go();
    k->add<plat::BoxCollider2D>()->isTrigger = true;
    k->add<orvik1::Drag_game6_pt11>();
    k->setTag("cardGame6_10");
    // Placed by the digit in the name, not by where the card lies: "M2" goes to index 2. The list
    // must hold all of "M0" to "M3", or an entry stays empty.
    if (nome[0] == 'M') marcadas[static_cast<size_t>(nome[1] - '0')] = k;
  }
  p->grupos = marcadas;
}

TEST_F(Telas, CardOrderSolvesOnlyAtTheExactSumsAndStaysBlockedUntilTheHandOver) {
  ordem().cartas = {"M0", "M1", "M2", "U1", "M3", "U2"};
  abre(&cartas);
  auto* p = app.eng().find("Game6_part10")->get<orvik1::Game6_pt11>();
  float soma = 0;
  ASSERT_TRUE(p->somaOrdem(soma));
  // M0, M1, M2 and M3 stand at -600, -300, -100 and 300, which makes -700.
  EXPECT_EQ(soma, -700.0f);
  // Unmarked cards swapped: the same sum, nothing happens.
  arrasta("U1", "U2");
  ASSERT_TRUE(p->somaOrdem(soma));
  EXPECT_EQ(soma, -700.0f);
  EXPECT_EQ(vezes("acerto"), 0);
  // Only the exact sums solve: one float step off either does not.
  std::vector<plat::Vec3> antes;
  for (const plat::Obj& m : p->grupos) antes.push_back(m->localPosition());
  for (float alvo : {-898.0f, 1184.0f}) {
    for (float x : {alvo, std::nextafter(alvo, 0.0f), std::nextafter(alvo, 5000.0f)}) {
      // The whole sum sits on the first marked card and the others add zero, so no rounding comes
      // between x and the sum being judged.
      for (size_t i = 0; i < 4; ++i) p->grupos[i]->setLocalPosition({i == 0 ? x : 0.0f, antes[i].y, antes[i].z});
      EXPECT_EQ(p->resolvido(), x == alvo) << x;
    }
  }
  for (size_t i = 0; i < 4; ++i) p->grupos[i]->setLocalPosition(antes[i]);
  // M3 to place 4 (where U2 stands now): -898.
  plat::clearLog();
  arrasta("M3", "U2");
  ASSERT_TRUE(p->somaOrdem(soma));
  // M3 now lies at 102: -600 - 300 - 100 + 102 = -898. The log was cleared just before the drag,
  // so a failure prints only the lines of this swap.
  EXPECT_EQ(soma, -898.0f) << ::testing::PrintToString(plat::logLines());
  EXPECT_EQ(vezes("acerto"), 1);
  EXPECT_EQ(h(), 4);
  // The checks fall 1.5, 2.9 and 3.1 s after the drag: the blocker holds until just short of 3 s,
  // then the part goes.
  app.advance(1.5);
  EXPECT_TRUE(ativo("fundoEspera"));
  app.advance(1.4);
  EXPECT_TRUE(ativo("fundoEspera"));
  app.advance(0.2);
  EXPECT_FALSE(ativo("Game6_part10"));
  EXPECT_TRUE(ativo("Depois"));
}

TEST_F(Telas, CardOrderStartingSolvedGivesUpAfterTenShuffles) {
  // The marked cards fill the last four places, -100 + 102 + 300 + 882 = 1184, so the part opens
  // on a solving sum. That must not count as a win: h() stays at 3 and the part stays up.
  ordem().cartas = {"U1", "U2", "M0", "M1", "M2", "M3"};
  abre(&cartas);
  EXPECT_TRUE(plat::logContains("still in order after 10 shuffles"));
  EXPECT_EQ(h(), 3);
  EXPECT_TRUE(ativo("Game6_part10"));
}

}  // namespace
