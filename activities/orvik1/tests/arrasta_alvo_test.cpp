// The drag-and-match parts: `Game6_pt2` as a child plays it, then every member of the table.
#include <gtest/gtest.h>

#include "activities/orvik1/arraste.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace {

using namespace orvik1::teste;
using orvik1::Entrega;

// "Game6_part2": pieces "1", "2", "3" and a second "2"; targets "2", "02" and "2 ".
void cenaGame6(plat::Scene& s) {
  // Builds the part with question clips of 0.5 s and with its blocker and answer text hidden, so
  // the tests can see them appear. A fifth piece, "x", stands for a name that is not a number.
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, "Game6_part2", {0, 0, 1600, 900});
  kit::ArrastaELiga* p = orvik1::poeArrastaAlvo(*o, "Game6_pt2");
  preparaParte(*p, "g");
  for (int i = 1; i <= 3; ++i) p->perguntaAudios.push_back(plat::AudioClip::ofLength("p" + std::to_string(i), 0.5));
  plat::GameObject* bloco = plat::ui::node(o, "blockTela", {-900, 500, 4, 4});
  bloco->setActive(false);
  p->blockTela = bloco;
  plat::GameObject* resposta = plat::ui::node(o, "textoResposta", {0, 400, 4, 4});
  resposta->setActive(false);
  p->textoResposta = resposta;
  plat::GameObject* alvos = plat::ui::node(o, "Alvos", {0, 0, 1600, 900});
  // Read as numbers, all three names could pass for 2; only a comparison as text tells them apart.
  alvo(alvos, "2", {-400, 200, 150, 150});
  alvo(alvos, "02", {0, 200, 150, 150});
  alvo(alvos, "2 ", {400, 200, 150, 150});
  plat::GameObject* pecas = plat::ui::node(o, "Pecas", {0, 0, 1600, 900});
  const char* nomes[] = {"1", "2", "3", "2", "x"};
  for (int i = 0; i < 5; ++i) {
    // The five pieces stand 300 apart, at x from -600 to 600, below the targets.
    plat::GameObject* b = peca(pecas, nomes[i], {-600.0f + 300.0f * static_cast<float>(i), -300, 100, 100},
                               "DragAndDrop_game6_pt2");
    // The click carries a handle to its own piece, because two pieces share the name "2" and a
    // name would not tell which was tapped.
    b->get<plat::Button>()->onClick.add([p, h = b->handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(b);
  }
}

struct Game6pt2 : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  kit::ArrastaELiga* parte = nullptr;
  std::vector<plat::Obj> pecas;  // in scene order (a drag brings a piece to the front)
  void SetUp() override {
    plat::Registry::addScene("G", &cenaGame6);
    // Both counters start at zero, so h() and e() give just what the test itself added.
    plat::prefs().setInt("acertosCalc", 0);
    plat::prefs().setInt("errosCalc", 0);
    app.load("G");
    app.runFrames(2);
    parte = app.eng().find("Game6_part2")->get<kit::ArrastaELiga>();
    for (plat::GameObject* o : app.eng().find("Canvas/Game6_part2/Pecas")->children()) pecas.push_back(o);
    // Sounds from loading are dropped, so tocou counts from the first action of the test.
    plat::clearAudioLog();
  }
  void TearDown() override { plat::Registry::clear(); }
  // Piece k (0-based, in scene order) dragged onto the target named `t`; the report comes a step later.
  void solta(int k, const std::string& t) {
    plat::GameObject* p = pecas[static_cast<size_t>(k)].get();
    // A piece that is gone or hidden cannot be dragged; stopping here keeps a later check from
    // failing for an unrelated reason.
    ASSERT_TRUE(p && p->activeInHierarchy());
    orvik1::teste::solta(app, d, p, app.eng().find("Canvas/Game6_part2/Alvos/" + t));
  }
  // The lookup finds active objects only, so this answers whether an object is shown, not whether
  // it exists.
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

// Piece "2" misses on "02" and on "2 " and then hits on "2". The drops made after that must leave
// both counters and the coming hand-over as they are.
TEST_F(Game6pt2, NamesAreComparedAsTextTheFirstHitSolvesAndLaterDropsAddNothing) {
  solta(1, "02");
  EXPECT_EQ(tocou("erro"), 1);
  EXPECT_TRUE(ativo("gEspera"));
  app.advance(0.4);
  solta(1, "2 ");
  EXPECT_EQ(tocou("erro"), 2);
  app.advance(0.4);
  // Two misses stay below the limit of three, so no error has been counted yet.
  EXPECT_EQ(e(), 0);

  solta(1, "2");
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(tocou("acerto"), 1);
  EXPECT_TRUE(ativo("textoResposta"));
  plat::GameObject* certa = pecas[1].get();
  EXPECT_FALSE(certa->activeSelf());
  // A matched piece is hidden where it was dropped and no longer marked to go back.
  EXPECT_FALSE(certa->get<kit::PecaDesafio>()->Volta);

  app.advance(1.1);
  solta(3, "2");  // the other "2": nothing at all
  EXPECT_EQ(tocou("acerto"), 1);
  EXPECT_EQ(h(), 1);
  solta(0, "02");  // the third wrong drop after the solution sounds, counts nothing
  EXPECT_EQ(tocou("erro"), 3);
  EXPECT_EQ(e(), 0);
  // The part is still shown after the first 0.3 s and gone after the second, which brackets the
  // hand-over and shows that the late drops did not stop it.
  app.advance(0.3);
  EXPECT_TRUE(ativo("Game6_part2"));
  app.advance(0.3);
  EXPECT_FALSE(ativo("Game6_part2"));
  EXPECT_TRUE(ativo("gProximo"));
  EXPECT_FALSE(ativo("gEspera"));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
}

// The misses come from pieces "1", "1" and "3", so they are added up for the whole part and not
// for each piece.
TEST_F(Game6pt2, TheThirdWrongDropFailsAndHandsOverAtHalfASecond) {
  solta(0, "2");
  app.advance(0.4);
  solta(0, "02");
  app.advance(0.4);
  EXPECT_EQ(e(), 0);
  solta(2, "2 ");
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(tocou("erro"), 3);
  // A matching drop in the lost part's wait counts nothing and shows nothing.
  parte->ConfereAcerto(app.eng().find("Canvas/Game6_part2/Alvos/2"), pecas[1].get());
  EXPECT_EQ(h(), 0);
  EXPECT_FALSE(ativo("textoResposta"));
  // Shown at 0.4 s and gone at 0.6 s: the two looks enclose the half second.
  app.advance(0.4);
  EXPECT_TRUE(ativo("Game6_part2"));
  app.advance(0.2);
  EXPECT_FALSE(ativo("Game6_part2"));
  EXPECT_TRUE(ativo("gProximo"));
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 1);
}

TEST_F(Game6pt2, AScreenWonAtTheSecondRightDropWithOnlyTheWinningSound) {
  // The settings are changed after loading, which works because the part reads them when a drop is
  // judged.
  parte->acertosPrecisos = 2;
  parte->certoEmCada = false;
  solta(1, "2");
  // The first right drop is silent and adds nothing to the counter, but its piece disappears all
  // the same.
  EXPECT_EQ(tocou("acerto"), 0);
  EXPECT_FALSE(pecas[1]->activeSelf());
  EXPECT_EQ(h(), 0);
  solta(3, "2");
  EXPECT_EQ(tocou("acerto"), 1);
  EXPECT_FALSE(pecas[3]->activeSelf());
  EXPECT_EQ(h(), 1);
  app.advance(2.1);
  EXPECT_FALSE(ativo("Game6_part2"));
}

// The number in the piece's name picks the clip: piece "3" plays "p3", the third entry of the
// list.
TEST_F(Game6pt2, AClickPlaysThePiecesQuestionBehindTheBlockerUnlessDragging) {
  ASSERT_TRUE(d.tap("Canvas/Game6_part2/Pecas/3"));
  EXPECT_EQ(tocou("p3"), 1);
  EXPECT_TRUE(ativo("blockTela"));
  // The clip lasts 0.5 s, so 0.6 s takes the test just past its end, when the blocker must be
  // down.
  app.advance(0.6);
  EXPECT_FALSE(ativo("blockTela"));
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap("Canvas/Game6_part2/Pecas/x"));  // no number: nothing
  EXPECT_FALSE(ativo("blockTela"));
  // An unchanged log length shows that no sound at all was played, whatever its name.
  EXPECT_EQ(plat::audioLog().size(), antes);

  plat::GameObject* um = app.eng().find("Canvas/Game6_part2/Pecas/1");
  // The drag is made by hand here, since the test has to stop halfway with the pointer still down.
  // A frame runs after each event so that the piece can take it in.
  auto& es = plat::eventSystem();
  const plat::Vec2 a = d.screenPoint(um);
  es.pointerDown(a);
  app.runFrames(1);
  es.pointerMove(a + plat::Vec2{60, 60});
  app.runFrames(1);
  // Without a drag really under way, the silence checked next would prove nothing.
  ASSERT_TRUE(um->get<kit::PecaDesafio>()->arrastando);
  parte->ClickAudio(um);
  EXPECT_EQ(tocou("p1"), 0);
  es.pointerUp(a + plat::Vec2{60, 60});
  app.runFrames(1);
  // The same call as before now plays the clip; the release of the pointer is the only thing that
  // changed.
  parte->ClickAudio(um);
  EXPECT_EQ(tocou("p1"), 1);
}

// ------------------------------------------------------------------ every member

enum class Estilo { Plain, Held, HeldCloser, Removing, Unblocked, UnblockedCloser };

// One expected behaviour for each member of the table, kept apart from the table itself so that a
// changed setting there shows up as a difference.
struct Linha {
  const char* classe;
  // The wrong sound plays without raising the blocker.
  bool soClip;
  // The blocker is still up 1.2 s after the right drop.
  bool extra;
  // Chooses the checks made at the hand-over: what is shown next, whether the part is hidden,
  // destroyed or left active, and whether the blocker stays.
  Estilo estilo;
  // The part opens a chain and sets the hit counter back to zero when it starts.
  bool abridor;
};

// As the catalogue of the parts gives them.
const Linha kMembros[] = {
    {"Game6_pt2", false, false, Estilo::Plain, false},
    {"Game6_pt3", false, false, Estilo::Plain, false},
    {"Game6_pt4", false, false, Estilo::Plain, false},
    {"Cha_orvi1_part8", true, false, Estilo::Unblocked, false},
    {"Cha_orvi1_part9", true, false, Estilo::Unblocked, false},
    {"Cha_orvi1_part10", true, false, Estilo::UnblockedCloser, false},
    {"Cha_orvi1_2_part8", false, false, Estilo::Held, false},
    {"Cha_orvi1_2_part9", false, false, Estilo::Held, false},
    {"Cha_orvi1_2_part10", false, false, Estilo::HeldCloser, false},
    {"Cha_orvi1_3", true, true, Estilo::Removing, true},
    {"Cha_orvi1_3_part2", true, true, Estilo::Removing, false},
    {"Cha_orvi1_3_part3", true, true, Estilo::Removing, false},
    {"Cha_orvi1_4_part2", false, false, Estilo::Plain, false},
    {"Cha_orvi1_4_part3", false, false, Estilo::Plain, false},
    {"Cha_orvi1_4_part4", false, false, Estilo::Plain, false},
    {"Cha_orvi1_5_part2", false, false, Estilo::Plain, false},
    {"Cha_orvi1_5_part3", false, false, Estilo::Plain, false},
    {"Cha_orvi1_5_part4", false, false, Estilo::Plain, false},
};

// Closers end in a score panel instead of a next part, so they are set up and checked differently.
bool fechador(Estilo e) { return e == Estilo::HeldCloser || e == Estilo::UnblockedCloser; }

// Plays one miss and then one hit on each member in a fresh app, and compares the blocker, the
// counter and the hand-over with its row.
TEST(ArrastaAlvoMembros, EachMemberPlaysItsSoundStepHitAndHandOver) {
  // Equal sizes together with the lookup of every row make a member added on one side only fail
  // the test.
  ASSERT_EQ(orvik1::membrosArrastaAlvo().size(), std::size(kMembros));
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    const orvik1::MembroArrastaAlvo* row = nullptr;
    for (const auto& r : orvik1::membrosArrastaAlvo())
      if (r.classe == m.classe) row = &r;
    ASSERT_NE(row, nullptr);
    const std::string objeto(row->objeto), classePeca(row->peca);
    plat::TestApp app;
    plat::Driver d{app};
    // The scene builder captures locals by reference, which holds because the scene is loaded
    // within the same pass of the loop.
    plat::Registry::addScene("M", [&](plat::Scene& s) {
      plat::GameObject* c = plat::ui::canvas(s);
      plat::GameObject* o = plat::ui::node(c, objeto, {0, 0, 1600, 900});
      kit::ArrastaELiga* p = orvik1::poeArrastaAlvo(*o, m.classe);
      preparaParte(*p, "m", !fechador(m.estilo));
      if (fechador(m.estilo)) p->fechamento = placar(o, "m")->handle<kit::Fechamento>();
      plat::GameObject* r = plat::ui::node(o, "resposta", {0, 400, 4, 4});
      r->setActive(false);
      p->textoResposta = r;
      alvo(o, "1", {-300, 200, 150, 150});
      alvo(o, "9", {300, 200, 150, 150});
      p->botoesList.push_back(peca(o, "1", {0, -300, 100, 100}, classePeca));
    });
    // Starting from 5 instead of zero makes an opener's reset visible: 5 becomes 0 there and stays
    // 5 for the others.
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 2);
    app.load("M");
    app.runFrames(2);
    EXPECT_EQ(plat::prefs().getInt("acertosCalc"), m.abridor ? 0 : 5);
    const int h0 = plat::prefs().getInt("acertosCalc");
    plat::GameObject* parteObj = app.eng().find(objeto);
    // The handle outlives the object and turns empty when it is destroyed, which the removing
    // style is checked by.
    plat::Obj parteH = parteObj;
    auto ativo = [&](const std::string& n) { return app.eng().find(n) != nullptr; };
    plat::GameObject* piece = nullptr;
    for (plat::GameObject* ch : parteObj->children())
      if (ch->name() == "1" && ch->get<kit::PecaDesafio>()) piece = ch;
    auto soltaEm = [&](const char* t) {
      plat::GameObject* alvoObj = nullptr;
      for (plat::GameObject* ch : parteObj->children())
        if (ch->name() == t && ch->compareTag("colisor")) alvoObj = ch;
      orvik1::teste::solta(app, d, piece, alvoObj);
    };

    soltaEm("9");
    // The same flag is checked from both sides: the blocker must be up for members without
    // `soClip` and down for those with it.
    EXPECT_EQ(ativo("mEspera"), !m.soClip) << "the wrong sound's blocker";
    app.advance(0.4);
    soltaEm("1");
    // Counted from h0, since openers start at 0 and the others at 5; the miss before it does not
    // spoil the hit.
    EXPECT_EQ(plat::prefs().getInt("acertosCalc"), h0 + 1);
    EXPECT_TRUE(ativo("resposta"));
    EXPECT_FALSE(piece->activeSelf());
    app.advance(1.2);
    EXPECT_EQ(ativo("mEspera"), m.extra) << "after the right sound";
    // The blocker is put up by hand, so its state at the end tells whether the hand-over took it
    // down. It is reached through the part because a plain lookup would not find it while hidden.
    parteH->findChild("mEspera")->setActive(true);
    app.advance(1.0);
    switch (m.estilo) {
      case Estilo::Plain:
      case Estilo::Held:
      case Estilo::Unblocked:
        EXPECT_TRUE(ativo("mProximo"));
        EXPECT_TRUE(parteH);
        EXPECT_FALSE(parteH->activeSelf());
        // Plain and held members lower the blocker as they hand over; unblocked ones leave it as
        // the test set it.
        EXPECT_EQ(parteH->findChild("mEspera")->activeSelf(), m.estilo == Estilo::Unblocked);
        break;
      case Estilo::Removing:
        EXPECT_TRUE(ativo("mProximo"));
        // An empty handle means the object was destroyed and not merely hidden.
        EXPECT_FALSE(parteH);
        break;
      case Estilo::HeldCloser:
      case Estilo::UnblockedCloser:
        EXPECT_TRUE(ativo("mPainel"));
        // A closer stays active under its panel, so the blocker can be looked up by name again.
        EXPECT_TRUE(parteH->activeSelf());
        EXPECT_EQ(ativo("mEspera"), m.estilo == Estilo::UnblockedCloser);
        break;
    }
    // The next pass registers its own scene under the same name "M", and this one's builder refers
    // to locals that are about to go.
    plat::Registry::clear();
  }
}

}  // namespace
