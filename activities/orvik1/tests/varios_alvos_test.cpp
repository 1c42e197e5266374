// The multi-drop parts and the drag closers: every member of the table, the pieces' right-drop
// effects, the question guard and the pointer-following piece of chain 1.
#include <gtest/gtest.h>

#include "activities/orvik1/arraste.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace {

using namespace orvik1::teste;

// Looks the class up by a plain walk of the table. An unknown name records a failure without
// stopping the test and still returns the first row, so the reference stays valid; this needs a
// table with at least one row.
const orvik1::MembroVariosAlvos& membro(const std::string& classe) {
  for (const auto& m : orvik1::membrosVariosAlvos())
    if (m.classe == classe) return m;
  ADD_FAILURE() << classe;
  return orvik1::membrosVariosAlvos().front();
}

// The member's part on its object, with `pares` pieces "P1".. and targets of the same names (the
// targets on top, pieces below), a wrong target "W" and, for closers, a score block.
struct Montagem {
  std::string classe;
  int pares = 0;
  // Targets that share one piece's name. Above 1 it suits pieces that stay in play after a right
  // drop.
  int alvosPorPeca = 1;
  bool fechador = false;
};

// Builds the scene from one table row: the row gives the object's name and the kind of piece,
// while Montagem gives the counts. Piece i and its targets carry the same name, which is what
// makes a drop right.
void monta(plat::Scene& s, const Montagem& m) {
  const orvik1::MembroVariosAlvos& row = membro(m.classe);
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, std::string(row.objeto), {0, 0, 1900, 1000});
  kit::VariosAlvos* p = orvik1::poeVariosAlvos(*o, m.classe);
  preparaParte(*p, "m", !m.fechador);
  // A closer needs somewhere to show the result, so it gets a score block.
  if (m.fechador) p->fechamento = placar(o, "m")->handle<kit::Fechamento>();
  plat::Button* q = plat::ui::button(o, "btnAudio", {850, 450, 60, 60});
  q->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = &q->go();
  for (int i = 0; i < m.pares; ++i) {
    const std::string nome = "P" + std::to_string(i + 1);
    // Each further target of a piece goes 120 right and 130 down, so that 90-wide targets do not
    // overlap. For the first piece with three targets the places are (-850, 300), (-730, 170) and
    // (-610, 40).
    for (int k = 0; k < m.alvosPorPeca; ++k)
      alvo(o, nome, {-850.0f + 120.0f * static_cast<float>(i + k), 300.0f - 130.0f * static_cast<float>(k), 90, 90});
    plat::GameObject* pc = peca(o, nome, {-850.0f + 120.0f * static_cast<float>(i), -350, 80, 80}, std::string(row.peca));
    p->imgList.push_back(pc);
  }
  // No piece is called "W", so a drop here is wrong for all of them.
  alvo(o, "W", {0, 0, 90, 90});
}

// The bench shared by the fixture and the per-member loop. Call carrega first: it fills parte and
// pecas, which the other helpers read.
struct Banco {
  plat::TestApp app;
  plat::Driver d{app};
  // Handles, not raw pointers: one tests false once its object is destroyed, and the tests use
  // that to see whether a piece is gone.
  std::vector<plat::Obj> pecas;
  plat::Obj parte;
  void carrega(const Montagem& m) {
    // The lambda keeps its own copy of m, because the registry holds on to it and runs it at load.
    plat::Registry::addScene("M", [m](plat::Scene& s) { monta(s, m); });
    plat::prefs().setInt("acertosCalc", 0);
    plat::prefs().setInt("errosCalc", 0);
    app.load("M");
    app.runFrames(2);
    parte = app.eng().find(std::string(membro(m.classe).objeto));
    // The tests count on child order here: pecas[0] is "P1", pecas[1] is "P2" and so on, as monta
    // added them.
    for (plat::GameObject* ch : parte->children())
      if (ch->get<kit::PecaDesafio>()) pecas.push_back(ch);
    // Sounds made while loading must not enter the counts that tocou gives.
    plat::clearAudioLog();
  }
  ~Banco() { plat::Registry::clear(); }
  // The first active target of that name.
  plat::GameObject* alvoDe(const std::string& n) {
    // A piece and its target share a name, so the "colisor" tag tells them apart. Spent targets
    // are inactive and skipped, so repeated calls move on to the next target of that name.
    for (plat::GameObject* ch : parte->children())
      if (ch->name() == n && ch->activeSelf() && ch->compareTag("colisor")) return ch;
    return nullptr;
  }
  // The ASSERT leaves only this helper, not the calling test, so after a missing target the test's
  // own checks still run.
  void soltaEm(int k, const std::string& t) {
    plat::GameObject* a = alvoDe(t);
    ASSERT_NE(a, nullptr) << t;
    solta(app, d, pecas[static_cast<size_t>(k)].get(), a);
  }
  // A null from find is read as "not showing". To reach a hidden child the tests go through
  // findChild on the part instead.
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};
struct Multi : ::testing::Test, Banco {};

// The state the hand-over leaves: Standard hides the part and lowers its blocker, Untouched hides
// the part but leaves the blocker as it was, and the other two destroy the part. A destroyed part
// has no blocker left to read, so those two are checked alike.
enum class Fim { Standard, Untouched, Destroyed, UntouchedDestroyed };
struct Linha {
  const char* classe;
  // Right drops needed for the part to count one hit.
  int N;
  // True when each right drop sounds and the last one adds applause; false when only the last one
  // sounds.
  bool cada;
  // Whether the blocker is up while the wrong sound plays.
  bool blocoNoSom;
  Fim fim;
};
const Linha kMembros[] = {
    {"Cha_orvi1_part7", 3, false, true, Fim::Standard},
    {"Cha_orvi1_2_part5", 3, false, false, Fim::Standard},
    {"Cha_orvi1_3_part6", 3, false, false, Fim::UntouchedDestroyed},
    {"Cha_orvi1_3_part7", 4, false, true, Fim::Destroyed},
    {"Cha_orvi1_4_part6", 4, false, true, Fim::Standard},
    {"Cha_orvi1_5_part6", 5, true, false, Fim::Untouched},
    {"Game6_pt6", 4, true, true, Fim::Standard},
    {"Game6_pt9", 14, true, true, Fim::Standard},
};

TEST(VariosAlvosMembros, EachMemberCountsItsNRightDropsSoundsAndHandsOver) {
  for (const Linha& l : kMembros) {
    SCOPED_TRACE(l.classe);
    // A fresh app for each row, so no counter, sound or object carries over to the next member.
    Banco t;
    t.carrega({l.classe, l.N});
    ASSERT_EQ(static_cast<int>(t.pecas.size()), l.N);
    // One wrong drop comes first to show that it sounds but does not count as a miss: e() is still
    // 0 at the end.
    t.soltaEm(0, "W");
    EXPECT_EQ(t.ativo("mEspera"), l.blocoNoSom) << "the wrong sound's blocker";
    EXPECT_EQ(tocou("erro"), 1);
    t.app.advance(0.4);
    for (int i = 0; i < l.N; ++i) {
      const std::string nome = "P" + std::to_string(i + 1);
      t.soltaEm(i, nome);
      EXPECT_FALSE(t.pecas[static_cast<size_t>(i)]) << "the piece is gone";
      EXPECT_EQ(t.alvoDe(nome), nullptr) << "its target is off";
      EXPECT_NE(t.parte->findChild(nome + "Colisor"), nullptr);
      const bool ultimo = i == l.N - 1;
      EXPECT_EQ(t.h(), ultimo ? 1 : 0);
      // With N = 3 and cada false the counts run 0, 0, 1; with N = 4 and cada true they run 1, 2,
      // 3, 4.
      EXPECT_EQ(tocou("acerto"), l.cada ? i + 1 : (ultimo ? 1 : 0)) << "drop " << i + 1;
      EXPECT_EQ(tocou("Sons/CHALLEMGE_ORVI1/aplausos"), l.cada && ultimo ? 1 : 0);
      // No step after the last drop, so the waits below are measured from it.
      if (!ultimo) t.app.advance(0.05);
    }
    t.app.advance(1.2);
    // Raised by hand at 1.2 s, before the hand-over, to see what the hand-over does with it: by
    // 2.2 s Standard must have lowered it and Untouched must have left it up. The part must still
    // exist at this point, even for members that destroy it.
    t.parte->findChild("mEspera")->setActive(true);
    t.app.advance(1.0);
    EXPECT_TRUE(t.ativo("mProximo"));
    const bool destruida = l.fim == Fim::Destroyed || l.fim == Fim::UntouchedDestroyed;
    EXPECT_EQ(static_cast<bool>(t.parte), !destruida);
    if (!destruida) {
      EXPECT_FALSE(t.parte->activeSelf());
    }
    plat::GameObject* espera = t.parte ? t.parte->findChild("mEspera") : nullptr;
    if (espera) {
      EXPECT_EQ(espera->activeSelf(), l.fim == Fim::Untouched);
    }
    EXPECT_EQ(t.e(), 0);
  }
}

TEST_F(Multi, TwoWrongDropsOnlySoundTheThirdFailsAndLaterReportsCountNothing) {
  carrega({"Cha_orvi1_4_part6", 4});
  for (int i = 0; i < 3; ++i) {
    soltaEm(i, "W");
    EXPECT_EQ(e(), i == 2 ? 1 : 0);
    EXPECT_TRUE(pecas[static_cast<size_t>(i)]) << "a wrong drop leaves the piece in play";
    app.advance(0.05);
  }
  EXPECT_EQ(tocou("erro"), 3);
  // Within the 0.5 s wait: the counted part takes reports but adds and hands over nothing more.
  auto* p = parte->get<kit::VariosAlvos>();
  // Four right reports would be a full hit for this member, had the third wrong drop not already
  // settled the part.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p->ConfereAcerto(true));
  EXPECT_EQ(h(), 0);
  app.advance(0.5);
  EXPECT_FALSE(parte->activeSelf());
  EXPECT_EQ(e(), 1);
}

TEST_F(Multi, ADropWhileTheQuestionPlaysIsRefusedAndThePieceStaysInPlay) {
  // The clip gives the question a length of 2 s, which leaves time for a drop while it plays.
  plat::assets().addClip("Sons/CHALLEMGE_ORVI1/ORVI1-F4-A6", 2.0);
  carrega({"Cha_orvi1_4_part6", 4});
  ASSERT_TRUE(d.tap("btnAudio"));
  EXPECT_EQ(tocou("Sons/CHALLEMGE_ORVI1/ORVI1-F4-A6"), 1);
  EXPECT_TRUE(ativo("mEspera"));
  EXPECT_FALSE(app.eng().find("btnAudio")->get<plat::Button>()->interactable);
  soltaEm(0, "P1");
  ASSERT_TRUE(pecas[0]);
  EXPECT_TRUE(pecas[0]->activeSelf());
  EXPECT_NE(alvoDe("P1"), nullptr);
  EXPECT_EQ(parte->get<kit::VariosAlvos>()->acerto, 0);
  app.advance(2.0);
  EXPECT_FALSE(ativo("mEspera"));
  EXPECT_TRUE(app.eng().find("btnAudio")->get<plat::Button>()->interactable);
  soltaEm(0, "P1");  // the same piece, now taken
  EXPECT_FALSE(pecas[0]);
  EXPECT_EQ(parte->get<kit::VariosAlvos>()->acerto, 1);
}

TEST_F(Multi, ChainOnesPart7TakesCodesWithoutAQuestionGuard) {
  carrega({"Cha_orvi1_part7", 3});
  auto* p = dynamic_cast<orvik1::Cha_orvi1_part7*>(parte->get<kit::VariosAlvos>());
  ASSERT_NE(p, nullptr);
  p->audioTocando = true;  // no guard: still counted
  // The explicit int32_t passes a code rather than a yes or no. Code 1 is right; 2 and 7 both
  // count as wrong.
  p->ConfereAcerto(int32_t{2});
  p->ConfereAcerto(int32_t{7});
  EXPECT_EQ(p->erro, 2);
  p->ConfereAcerto(int32_t{1});
  EXPECT_EQ(p->acerto, 1);
  // The third wrong after the two codes above, so the part now counts its miss.
  soltaEm(0, "W");  // its pieces send 2
  EXPECT_EQ(e(), 1);
}

TEST_F(Multi, Game6Pt9PieceShowsItsTextAndGoes) {
  carrega({"Game6_pt9", 14});
  auto* pc = pecas[0]->get<kit::PecaAutoJulgada>();
  // A child of the part, not of the piece, so it can still be read after the piece is destroyed.
  plat::GameObject* texto = plat::ui::node(parte.get(), "textoP1", {0, 0, 4, 4});
  texto->setActive(false);
  pc->text = texto;
  soltaEm(0, "P1");
  EXPECT_TRUE(texto->activeSelf());
  EXPECT_FALSE(pecas[0]);
}

TEST_F(Multi, Part10PieceCanBeDroppedRightOnEachTargetOfItsName) {
  // One piece and three targets. The piece stays, and each right drop turns one target off, so
  // soltaEm finds the next.
  carrega({"Cha_orvi1_4_part10", 1, 3, true});
  for (int k = 0; k < 3; ++k) {
    soltaEm(0, "P1");
    ASSERT_TRUE(pecas[0]);
    EXPECT_TRUE(pecas[0]->activeSelf());
  }
  EXPECT_EQ(alvoDe("P1"), nullptr);
  EXPECT_EQ(parte->get<kit::VariosAlvos>()->acerto, 3);
}

// ------------------------------------------------------------------ drag closers

TEST_F(Multi, Chain4CloserFiveRightAndThreeWrongFailAndItClosesOnce) {
  // Eight targets leave enough for the five right drops and the one after the loss.
  carrega({"Cha_orvi1_4_part10", 1, 8, true});
  for (int k = 0; k < 5; ++k) soltaEm(0, "P1");
  EXPECT_EQ(tocou("acerto"), 0);
  for (int k = 0; k < 3; ++k) {
    soltaEm(0, "W");
    app.advance(0.35);
  }
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 1);
  // The loop already let 0.35 s pass after the third wrong drop, so the panel is checked at 0.55
  // s.
  app.advance(0.2);
  EXPECT_TRUE(ativo("mPainel"));
  EXPECT_FALSE(ativo("mEspera"));
  EXPECT_EQ(app.eng().find("mpcent")->get<plat::Text>()->text, "0%");
  // The sixth right drop after the loss sounds only; nothing closes again.
  soltaEm(0, "P1");
  app.advance(2.2);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(app.eng().find("mpcent")->get<plat::Text>()->text, "0%");
}

TEST_F(Multi, Game6Pt10ShowsTheScoreAtTheFourthRightDropWhileItsSoundPlays) {
  plat::prefs().setInt("ComAdventure", 0);
  carrega({"Game6_pt10", 4, 1, true});
  std::vector<plat::Obj> respostas;
  for (size_t i = 0; i < pecas.size(); ++i) {
    plat::GameObject* r = plat::ui::node(parte.get(), "resp" + std::to_string(i), {0, 0, 4, 4});
    r->setActive(false);
    pecas[i]->get<kit::PecaAutoJulgada>()->imgResposta = r;
    respostas.push_back(r);
  }
  // Set after carrega, which zeroes the counters. The fourth right drop makes it 4 hits and no
  // misses, hence 100%.
  plat::prefs().setInt("acertosCalc", 3);
  for (int i = 0; i < 4; ++i) {
    soltaEm(i, "P" + std::to_string(i + 1));
    EXPECT_TRUE(respostas[static_cast<size_t>(i)]->activeSelf());
    EXPECT_EQ(tocou("acerto"), i + 1);
    // Checked before time moves on, so the score must come up within the fourth drop itself.
    EXPECT_EQ(ativo("mPainel"), i == 3);
    app.advance(0.05);
  }
  EXPECT_EQ(h(), 4);
  EXPECT_TRUE(ativo("mEspera"));  // the last right sound still plays
  EXPECT_EQ(app.eng().find("mpcent")->get<plat::Text>()->text, "100%");
  app.advance(1.0);
  EXPECT_FALSE(ativo("mEspera"));
}

// ------------------------------------------------------------------ Drag_p1_Cha

void cenaP1(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, "Game1_part7", {0, 0, 1900, 1000});
  kit::VariosAlvos* p = orvik1::poeVariosAlvos(*o, "Cha_orvi1_part7");
  preparaParte(*p, "m");
  // The names share only their front with the piece "catarrasta1": "cat" makes the first target
  // right and "dog" the second wrong. The third is told apart by its tag and counts neither way.
  alvo(o, "catrecebe1", {-300, 250, 150, 150}, "Untagged");
  alvo(o, "dogrecebe1", {0, 250, 150, 150}, "Untagged");
  alvo(o, "fora", {300, 250, 150, 150}, "ignora");
  plat::Image* img = plat::ui::image(o, "catarrasta1", {0, -300, 100, 100});
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  auto* pc = img->go().add<orvik1::Drag_p1_Cha>();
  // The cast holds only because poeVariosAlvos was asked for this very class.
  pc->scriptPrincipal = static_cast<orvik1::Cha_orvi1_part7*>(p);
}

TEST(DragP1Cha, MatchesAfterTheSuffixesIgnoresIgnoraAndStopsAfterItsRightDrop) {
  plat::TestApp app;
  plat::Driver d{app};
  plat::Registry::addScene("P1", &cenaP1);
  app.load("P1");
  app.runFrames(2);
  auto* parte = dynamic_cast<orvik1::Cha_orvi1_part7*>(app.eng().find("Game1_part7")->get<kit::VariosAlvos>());
  plat::GameObject* pc = app.eng().find("catarrasta1");
  // Taken before any drag, as the piece must be back at exactly this place after its right drop.
  const plat::Vec3 casa = pc->position();
  ASSERT_TRUE(d.drag("catarrasta1", "fora"));
  app.runFrames(2);
  EXPECT_EQ(parte->acerto + parte->erro, 0);
  EXPECT_EQ(plat::prefs().getInt("FimDrag"), 1);
  ASSERT_TRUE(d.drag("catarrasta1", "dogrecebe1"));
  app.runFrames(2);
  EXPECT_EQ(parte->erro, 1);
  ASSERT_TRUE(d.drag("catarrasta1", "catrecebe1"));
  app.runFrames(2);
  EXPECT_EQ(parte->acerto, 1);
  EXPECT_EQ(pc->position(), casa);
  // After the right drop the piece no longer follows the pointer, so it has not left home.
  ASSERT_TRUE(d.dragTo("catarrasta1", {960 + 600, 540 + 300}));
  EXPECT_EQ(pc->position(), casa);
  plat::Registry::clear();
}

}  // namespace
