// The drag-and-match screens of challenges 4 and 6, one table of members played by a person's drags:
// right, wrong and empty drops, the two-drop member, the muted taps, the openers and the drops made
// after a screen is decided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik4/arraste_zonas.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::teste::tocou;

struct Linha {
  std::string classe;
  std::string objeto;   // the screen object its pieces report to
  int vence;            // the right drop that wins
  bool abre;            // zeroes the chain counters
  bool mudo;            // piece taps ignored while a sound plays
};
const std::vector<Linha> kMembros = {
    {"CHA_ORVI4_4_1", "Game2_part1", 1, true, false},  {"CHA_ORVI4_4_2", "Game2_part2", 1, false, false},
    {"CHA_ORVI4_4_3", "Game2_part3", 2, false, false}, {"CHA_ORVI4_6_1", "Game2_part1", 1, true, true},
    {"CHA_ORVI4_6_2", "Game2_part2", 1, false, false}, {"CHA_ORVI4_6_3", "Game2_part3", 1, false, false},
};

const Linha* g_membro = nullptr;

// The member's screen: zones "1"-"3" tagged "colisor" above, an untagged zone "x", pieces "1"-"3"
// below (question clips "p1"-"p3", 0.5 s), the answers "Text1"-"Text3" (texts off) and
// `textoResposta`; the blocker "tEspera" and the successor "tProximo" are small markers.
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, g_membro->objeto, {0, 0, 1600, 900});
  kit::ArrastaELiga* p = orvik4::poeArrasteZonas(*o, g_membro->classe);
  orvik1::teste::preparaParte(*p, "t");
  plat::GameObject* resposta = plat::ui::node(o, "textoResposta", {0, 420, 4, 4});
  resposta->setActive(false);
  p->textoResposta = resposta;
  plat::GameObject* zonas = plat::ui::node(o, "Zonas", {0, 0, 1600, 900});
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    orvik1::teste::alvo(zonas, n, {-500.0f + 500 * static_cast<float>(i - 1), 250, 150, 150});
    plat::ui::text(o, "Text" + n, {-500.0f + 500 * static_cast<float>(i - 1), 350, 100, 30}, "answer " + n)
        ->setEnabled(false);
    p->perguntaAudios.push_back(plat::AudioClip::ofLength("p" + n, 0.5));
  }
  orvik1::teste::alvo(zonas, "x", {700, 0, 100, 100}, "Untagged");
  plat::GameObject* pecas = plat::ui::node(o, "Pecas", {0, 0, 1600, 900});
  for (int i = 1; i <= 3; ++i) {
    plat::Button* b = plat::ui::button(pecas, std::to_string(i), {-500.0f + 500 * static_cast<float>(i - 1), -300, 100, 100});
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    orvik4::poePecaZonas(b->go(), g_membro->classe + "Drag");
    b->onClick.add([p, h = b->go().handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(&b->go());
  }
}

struct ArrasteZonas : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};

  void abre(const Linha& m, int h0 = 4, int e0 = 2) {
    g_membro = &m;
    plat::prefs().setInt("acertosCalc", h0);
    plat::prefs().setInt("errosCalc", e0);
    plat::Registry::addScene("Z", &cena);
    app.load("Z");
    app.runFrames(2);
    plat::clearAudioLog();
  }
  void TearDown() override { plat::Registry::clear(); }

  std::string raiz() const { return "Canvas/" + g_membro->objeto; }
  plat::GameObject* peca(int i) { return app.eng().find(raiz() + "/Pecas/" + std::to_string(i)); }
  plat::GameObject* zona(const std::string& n) { return app.eng().find(raiz() + "/Zonas/" + n); }
  bool ativo(const std::string& caminho) { return app.eng().find(caminho) != nullptr; }
  bool espera() { return ativo(raiz() + "/tEspera"); }
  bool proximo() { return ativo("Canvas/tProximo"); }
  bool texto(int i) { return app.eng().find(raiz() + "/Text" + std::to_string(i))->get<plat::Text>()->enabled(); }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }

  void solta(int i, const std::string& z) { orvik1::teste::solta(app, d, peca(i), zona(z)); }
  // A drag of piece i through the points, let go at the last.
  void percorre(int i, std::vector<plat::Vec2> pontos) {
    auto& es = plat::eventSystem();
    plat::Vec2 a = d.screenPoint(peca(i));
    es.pointerDown(a);
    app.runFrames(1);
    for (const plat::Vec2& b : pontos) {
      for (int k = 1; k <= 6; ++k) {
        es.pointerMove(plat::Vec2::lerp(a, b, static_cast<float>(k) / 6));
        app.runFrames(1);
      }
      a = b;
    }
    es.pointerUp(a);
    app.runFrames(2);
  }
};

TEST_F(ArrasteZonas, RightDropOnOwnZone) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    solta(1, "1");
    EXPECT_FALSE(ativo(raiz() + "/Pecas/1")) << "the piece is taken";
    EXPECT_EQ(tocou("acerto"), 1);
    EXPECT_TRUE(espera()) << "the right clip plays behind the blocker";
    if (m.vence == 1) {
      EXPECT_TRUE(ativo(raiz() + "/textoResposta"));
      EXPECT_EQ(h(), 1);
      EXPECT_EQ(e(), 0);
      app.advance(1.9);
      EXPECT_FALSE(proximo());
      EXPECT_TRUE(espera()) << "the blocker stays up until the hand-over";
      app.advance(0.15);
      EXPECT_TRUE(proximo());
      EXPECT_FALSE(ativo(raiz()));
    } else {
      // Two right drops: each shows its piece's answer; the blocker goes with the clip.
      EXPECT_TRUE(texto(1));
      EXPECT_FALSE(texto(2));
      EXPECT_FALSE(ativo(raiz() + "/textoResposta"));
      EXPECT_EQ(h(), 0);
      app.advance(1.05);
      EXPECT_FALSE(espera());
      solta(2, "2");
      EXPECT_TRUE(texto(2));
      EXPECT_EQ(h(), 1);
      app.advance(1.9);
      EXPECT_FALSE(proximo());
      app.advance(0.15);
      EXPECT_TRUE(proximo());
    }
    EXPECT_EQ(h(), 1);
    EXPECT_EQ(e(), 0);
    TearDown();
  }
}

TEST_F(ArrasteZonas, ThirdWrongDropLoses) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    const plat::Vec3 casa = peca(1)->position();
    for (int k = 1; k <= 3; ++k) {
      solta(1, k == 2 ? "3" : "2");
      EXPECT_EQ(peca(1)->position(), casa) << "back at the drag start";
      EXPECT_EQ(tocou("erro"), k);
      EXPECT_FALSE(espera()) << "a wrong drop does not block";
      EXPECT_EQ(e(), k == 3 ? 1 : 0);
      app.advance(0.35);
    }
    EXPECT_EQ(h(), 0);
    EXPECT_FALSE(proximo());
    app.advance(0.2);
    EXPECT_TRUE(proximo()) << "hand-over 0.5 s after the third";
    EXPECT_EQ(e(), 1);
    TearDown();
  }
}

TEST_F(ArrasteZonas, DropsOutsideEveryZoneAreSilent) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    const plat::Vec3 casa = peca(1)->position();
    percorre(1, {{960, 540}});                                         // empty space
    percorre(1, {d.screenPoint(zona("2")), d.screenPoint(zona("3")), {960, 600}});  // across zones, out
    solta(1, "x");                                                     // a collider of another tag
    EXPECT_EQ(peca(1)->position(), casa);
    EXPECT_EQ(tocou("erro") + tocou("acerto"), 0);
    app.advance(1.0);
    EXPECT_EQ(h() + e(), 0);
    EXPECT_FALSE(proximo());
    TearDown();
  }
}

// Once decided, a screen's drops change neither counter and start no second hand-over.
TEST_F(ArrasteZonas, DropsAfterTheVerdictCountNothing) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    if (m.vence == 2) solta(3, "3");  // one right drop before the losses
    app.advance(1.1);
    for (int k = 0; k < 3; ++k) solta(1, "2");
    ASSERT_EQ(e(), 1);
    solta(2, "2");  // right, in the 0.5 s wait
    solta(1, "1");
    EXPECT_EQ(h(), 0);
    EXPECT_EQ(e(), 1);
    app.advance(0.5);
    EXPECT_TRUE(proximo());
    app.advance(2.5);
    EXPECT_EQ(h(), 0);
    EXPECT_EQ(e(), 1);
    TearDown();
  }
  // A win, then wrong drops before its hand-over.
  abre(kMembros[2], 0, 0);
  solta(1, "1");
  solta(2, "2");
  app.advance(1.1);  // the right clip is over: no blocker
  for (int k = 0; k < 3; ++k) solta(3, "1");
  EXPECT_EQ(tocou("erro"), 3);
  app.advance(1.0);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(proximo());
}

TEST_F(ArrasteZonas, TapPlaysTheQuestionBehindTheBlocker) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    ASSERT_TRUE(d.tap(raiz() + "/Pecas/2"));
    EXPECT_EQ(tocou("p2"), 1);
    EXPECT_TRUE(espera());
    app.advance(0.5);
    EXPECT_FALSE(espera());
    // During a wrong sound (0.3 s) a tap plays its question unless the member mutes taps.
    solta(3, "1");
    ASSERT_TRUE(d.tap(raiz() + "/Pecas/1"));
    EXPECT_EQ(tocou("p1"), m.mudo ? 0 : 1);
    app.advance(0.6);
    ASSERT_TRUE(d.tap(raiz() + "/Pecas/1"));
    EXPECT_EQ(tocou("p1"), m.mudo ? 1 : 2);
    TearDown();
  }
}

TEST_F(ArrasteZonas, OpenersStartTheChainAtZero) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 4, 2);
    EXPECT_EQ(h(), m.abre ? 0 : 4);
    EXPECT_EQ(e(), m.abre ? 0 : 2);
    TearDown();
  }
}

// A piece whose name is no number, or one without a question clip: one log line, nothing judged.
TEST_F(ArrasteZonas, BadPieceNames) {
  abre(kMembros[0], 0, 0);
  peca(1)->setName("a");
  zona("1")->setName("a");
  orvik1::teste::solta(app, d, app.eng().find(raiz() + "/Pecas/a"), app.eng().find(raiz() + "/Zonas/a"));
  ASSERT_TRUE(d.tap(raiz() + "/Pecas/a"));
  peca(2)->setName("7");
  ASSERT_TRUE(d.tap(raiz() + "/Pecas/7"));
  app.advance(2.5);
  EXPECT_EQ(h() + e(), 0);
  EXPECT_EQ(tocou("acerto") + tocou("erro"), 0);
  EXPECT_FALSE(proximo());
  EXPECT_TRUE(ativo(raiz() + "/Pecas/a"));
}

TEST_F(ArrasteZonas, UnknownClassesAreRefused) {
  abre(kMembros[0], 0, 0);
  plat::GameObject* o = app.eng().sceneByName("Z")->create("o");
  EXPECT_EQ(orvik4::poeArrasteZonas(*o, "CHA_ORVI4_4_9"), nullptr);
  EXPECT_EQ(orvik4::poePecaZonas(*o, "CHA_ORVI4_4_1"), nullptr);
  EXPECT_NE(orvik4::poePecaZonas(*o, "CHA_ORVI4_6_3Drag"), nullptr);
}

// The pieces report to the member's screen object, found by name: without it every drop is one log
// line and nothing is judged.
TEST_F(ArrasteZonas, WithoutItsScreenObjectNoDropIsJudged) {
  for (const Linha& m : kMembros) {
    SCOPED_TRACE(m.classe);
    abre(m, 0, 0);
    plat::GameObject* um = peca(1);
    plat::GameObject* z1 = zona("1");
    plat::GameObject* z2 = zona("2");
    const plat::Vec3 casa = um->position();
    app.eng().find(raiz())->setName("Outro");
    const std::string linha = "no part on \"" + m.objeto + "\"; the drop is not reported";
    orvik1::teste::solta(app, d, um, z1);
    EXPECT_EQ(fx::linhas(linha), 1);
    for (int k = 0; k < 3; ++k) orvik1::teste::solta(app, d, um, z2);
    EXPECT_EQ(fx::linhas(linha), 4);
    app.advance(2.5);
    EXPECT_EQ(tocou("acerto") + tocou("erro"), 0);
    EXPECT_EQ(h() + e(), 0);
    EXPECT_TRUE(um->activeSelf());
    EXPECT_EQ(um->position(), casa);
    EXPECT_FALSE(proximo());
    plat::clearLog();
    TearDown();
  }
}

}  // namespace
