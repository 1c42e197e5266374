// The drag-and-match screens of books 52 and 4: the piece's drop detection on one member, then one
// rule table over the members, played by a person's drags.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik2-3/arrasta_liga.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::teste::tocou;

std::string g_classe;  // the member the scene builds

const orvik23::MembroArrastaLiga& membro(const std::string& c) {
  for (const auto& m : orvik23::membrosArrastaLiga())
    if (m.classe == c) return m;
  ADD_FAILURE() << c;
  return orvik23::membrosArrastaLiga().front();
}

// The screen object of the member, pieces "1"-"4", zones "1"-"4" tagged "colisor" and an untagged
// "x"; three hidden answers; a blocker "tEspera", a `blockTela` "block", a successor "tProximo".
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  std::string objeto;
  for (const auto& m : orvik23::membrosArrastaLiga())
    if (m.classe == g_classe) objeto = std::string(m.objeto);
  plat::GameObject* o = plat::ui::node(c, objeto, {0, 0, 1600, 900});
  kit::ArrastaELiga* p = orvik23::poeArrastaLiga(*o, g_classe);
  orvik1::teste::preparaParte(*p, "t");
  if (p->entrega == kit::Parte::Entrega::Fechador) p->fechamento = orvik1::teste::placar(o, "t");
  for (int i = 1; i <= 4; ++i) p->perguntaAudios.push_back(plat::AudioClip::ofLength("p" + std::to_string(i), 0.5));
  plat::GameObject* bloco = plat::ui::node(o, "block", {-900, 500, 4, 4});
  bloco->setActive(false);
  p->blockTela = bloco;
  plat::GameObject* texto = plat::ui::node(o, "textoResposta", {0, 400, 4, 4});
  texto->setActive(false);
  p->textoResposta = texto;
  const bool escolhe = membro(g_classe).resposta != orvik23::Resposta::Unica;  // else no `respostas`
  for (int i = 0; escolhe && i < 3; ++i) {
    plat::GameObject* r = plat::ui::node(o, "resposta" + std::to_string(i), {-100.0f + 100 * i, 420, 4, 4});
    r->setActive(false);
    p->respostas.push_back(r);
  }
  if (g_classe == "CHA_3_3_5") {  // four answers, four right drops
    plat::GameObject* r = plat::ui::node(o, "resposta3", {200, 420, 4, 4});
    r->setActive(false);
    p->respostas.push_back(r);
  }
  for (int i = 1; i <= 4; ++i) plat::ui::text(o, "Text" + std::to_string(i), {-300.0f + 100 * i, 380, 40, 20}, "t")->setEnabled(false);
  plat::GameObject* alvos = plat::ui::node(o, "Alvos", {0, 0, 1600, 900});
  for (int i = 1; i <= 4; ++i)
    orvik1::teste::alvo(alvos, std::to_string(i), {-600.0f + 300 * static_cast<float>(i - 1), 250, 150, 150});
  orvik1::teste::alvo(alvos, "x", {600, 250, 150, 150}, "Untagged");
  plat::GameObject* pecas = plat::ui::node(o, "Pecas", {0, 0, 1600, 900});
  std::string classePeca;
  for (const auto& m : orvik23::membrosArrastaLiga())
    if (m.classe == g_classe) classePeca = std::string(m.peca);
  for (int i = 1; i <= 4; ++i) {
    plat::Button* b = plat::ui::button(pecas, std::to_string(i), {-600.0f + 300 * static_cast<float>(i - 1), -300, 100, 100},
                                       std::to_string(i));
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    orvik23::poePeca(b->go(), classePeca);
    b->onClick.add([p, h = b->go().handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(&b->go());
  }
}

struct Jogo {
  plat::TestApp app;
  plat::Driver d{app};
  kit::ArrastaELiga* parte = nullptr;
  std::string raiz;
  void carrega(const std::string& classe) {
    g_classe = classe;
    plat::Registry::addScene("T", &cena);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 5);
    app.load("T");
    app.runFrames(2);
    for (const auto& m : orvik23::membrosArrastaLiga())
      if (m.classe == classe) raiz = "Canvas/" + std::string(m.objeto);
    parte = app.eng().find(raiz)->get<kit::ArrastaELiga>();
    plat::clearAudioLog();
  }
  ~Jogo() { plat::Registry::clear(); }
  bool bloqueado() { return parte->fundoEspera && parte->fundoEspera->activeSelf(); }
  double agora() { return app.eng().time(); }
  plat::GameObject* peca(int n) { return app.eng().find(raiz + "/Pecas/" + std::to_string(n)); }
  void solta(int n, const std::string& zona) {
    plat::GameObject* p = peca(n);
    ASSERT_TRUE(p && p->activeInHierarchy()) << "piece " << n;
    orvik1::teste::solta(app, d, p, app.eng().find(raiz + "/Alvos/" + zona));
  }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
  bool texto(int n) {
    plat::GameObject* o = app.eng().find(raiz + "/Text" + std::to_string(n));
    return o && o->get<plat::Text>()->enabled();
  }
};
struct Tela : ::testing::Test, Jogo {};

TEST_F(Tela, ADropIsJudgedOnlyOnReleaseOverAZoneTaggedColisor) {
  carrega("CHA_Orvi2_3_2");
  EXPECT_EQ(h(), 5);  // not an opener
  plat::GameObject* p1 = peca(1);
  const plat::Vec3 casa = p1->position();
  // Released over the untagged zone and over nothing: home, not judged.
  solta(1, "x");
  orvik1::teste::solta(app, d, p1, app.eng().find(raiz + "/Pecas/3"));
  EXPECT_EQ(tocou("erro") + tocou("acerto"), 0);
  EXPECT_EQ(p1->position().x, casa.x);
  EXPECT_EQ(p1->position().y, casa.y);
  // Dragged across its own zone onto another: the wrong one is judged, once.
  solta(1, "3");
  EXPECT_EQ(tocou("erro"), 1);
  EXPECT_EQ(tocou("acerto"), 0);
  EXPECT_FALSE(ativo("tEspera"));  // no blocker for a wrong drop

  // `somenteY` with `XFixo` 0 moves only vertically.
  auto* j = p1->get<kit::PecaDesafio>();
  j->somenteY = true;
  auto& es = plat::eventSystem();
  const plat::Vec2 a = d.screenPoint(p1);
  es.pointerDown(a);
  app.runFrames(1);
  for (int i = 1; i <= 4; ++i) {
    es.pointerMove(a + plat::Vec2{50.0f * i, 30.0f * i});
    app.runFrames(1);
  }
  EXPECT_EQ(p1->position().x, casa.x);
  EXPECT_NE(p1->position().y, casa.y);
  // A tap while dragged plays nothing.
  parte->ClickAudio(p1);
  EXPECT_EQ(tocou("p1"), 0);
  es.pointerUp(a + plat::Vec2{200, 120});
  app.runFrames(2);
  EXPECT_EQ(p1->position().y, casa.y);

  // A tap on "2" plays clip 1 behind the blocker for its length.
  ASSERT_TRUE(d.tap(raiz + "/Pecas/2"));
  EXPECT_EQ(tocou("p2"), 1);
  EXPECT_TRUE(ativo("tEspera"));
  app.advance(0.6);
  EXPECT_FALSE(ativo("tEspera"));
}

// One member played: drops as "<piece><zone>" pairs, what the chain counters gain, the wait
// before the hand-over, what is shown, whether the blocker is left up.
struct Caso {
  const char* classe;
  std::vector<const char*> drops;
  int ganhos, perdas;
  double espera;
  const char* mostrado;   // after the deciding drop; null: nothing
  int idTexto = -1;       // set before the drops (-1: never)
  bool bloqueioFica = false;
  bool comBlockTela = false;  // `blockTela` is the blocker
};

const Caso casos[] = {
    {"CHA_Orvi2_3_2", {"12", "13", "11"}, 1, 0, 2.0, "textoResposta"},  // two wrongs then a right win
    {"CHA_Orvi2_3_2", {"12", "13", "21", "11"}, 0, 1, 0.5, nullptr},   // the third wrong loses
    {"CHA_Orvi2_2_5", {"11"}, 1, 0, 2.0, "textoResposta", -1, true},  // the blocker is left up
    {"CHA_Orvi2_2_7", {"11"}, 1, 0, 2.0, "textoResposta", -1, true},
    {"CHA_Orvi2_8", {"22"}, 1, 0, 2.0, "textoResposta", -1, false, true},
    {"CHA_3_4_5", {"11"}, 1, 0, 2.0, "resposta1", 1},                  // first right wins
    {"CHA_3_2_2", {"11", "22"}, 1, 0, 2.0, "resposta2", 2},            // second right wins
    {"CHA_3_2_2", {"11", "21", "23", "24"}, 0, 1, 0.5, "resposta2", 2},    // third wrong, after a right
    {"CHA_3_2_2", {"12", "13", "11", "22"}, 1, 0, 2.0, "resposta0"},   // `setaIdTexto` never called
    {"CHA_3_3_5", {"11", "22", "33", "44"}, 1, 0, 2.0, "resposta0"},   // all four answers
    {"CHA_3_3_5", {"12", "13"}, 0, 1, 0.5, nullptr},                   // the second wrong loses
    {"CHA_3_6_3", {"33"}, 1, 0, 2.0, "resposta0", 2},                  // always element 0
    {"CHALLENGE_4_2", {"12", "11", "22"}, 1, 0, 2.0, nullptr},         // "Text" + name, second right
    {"CHALLENGE_4_3", {"12", "13", "11", "23"}, 0, 1, 0.5, nullptr},   // third wrong after a right
    {"Orvi4_1_part3Refeito", {"12", "11"}, 1, 0, 2.0, "resposta1", 1},  // redone: first right wins
};

TEST(ArrastaLiga, EveryMemberPlaysByItsRow) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " after " + std::to_string(c.drops.size()) + " drops");
    Jogo t;
    t.carrega(c.classe);
    const orvik23::MembroArrastaLiga& m = membro(c.classe);
    const int base = m.abridor ? 0 : 5;  // an opener zeroes the chain counters
    if (c.idTexto >= 0) t.parte->setaIdTexto(c.idTexto);
    for (const char* dr : c.drops) {
      t.solta(dr[0] - '0', std::string(1, dr[1]));
      if (t.h() != base || t.e() != base) break;
      t.app.advance(1.1);  // the right clip's blocker has gone
    }
    const double decidido = t.agora();
    EXPECT_EQ(t.h() - base, c.ganhos);
    EXPECT_EQ(t.e() - base, c.perdas);
    if (m.resposta == orvik23::Resposta::TextoDaPeca) {
      EXPECT_TRUE(t.texto(1));
      EXPECT_EQ(t.texto(2), c.ganhos == 1);
      EXPECT_FALSE(t.texto(3));
      EXPECT_FALSE(t.ativo("textoResposta"));
    }
    if (c.mostrado) {
      EXPECT_TRUE(t.ativo(c.mostrado));
    }
    for (int i = 0; i < 3; ++i) {
      if (!c.mostrado || std::string(c.mostrado) != "resposta" + std::to_string(i)) {
        EXPECT_FALSE(t.ativo("resposta" + std::to_string(i)));
      }
    }
    const bool escolhida = m.resposta != orvik23::Resposta::Unica;
    if (c.ganhos) {
      EXPECT_TRUE(t.bloqueado());
      EXPECT_EQ(t.parte->fundoEspera.get() == t.parte->blockTela.get(), c.comBlockTela);
      // A book-4 screen takes its blocker down with the right clip; book 52 keeps it to the hand-over.
      t.app.advance(1.1);
      EXPECT_EQ(t.bloqueado(), !escolhida);
      // Book 4: a further right drop in the wait shows its answer and adds nothing.
      if (escolhida && t.peca(4)) {
        t.parte->setaIdTexto(2);
        t.solta(4, "4");
        if (m.resposta != orvik23::Resposta::TextoDaPeca) {
          EXPECT_TRUE(t.ativo(m.resposta == orvik23::Resposta::Primeira ? "resposta0" : "resposta2"));
        }
      }
    } else {
      t.solta(4, "4");  // a right drop in a lost screen's wait counts nothing
    }
    EXPECT_EQ(t.h() - base, c.ganhos);
    t.app.advance(decidido + c.espera - 0.1 - t.agora());
    EXPECT_TRUE(t.ativo(t.raiz));
    t.app.advance(0.2);
    EXPECT_FALSE(t.ativo(t.raiz));
    EXPECT_TRUE(t.ativo("tProximo"));
    EXPECT_EQ(t.bloqueado(), c.bloqueioFica);
    EXPECT_EQ(t.h() - base, c.ganhos);
    EXPECT_EQ(t.e() - base, c.perdas);
  }
}

TEST(ArrastaLiga, OpenersZeroTheCountersAndSomeScreensKeepTheirPieces) {
  for (const char* classe : {"CHA_3_5_1", "CHA_Orvi2_3_1", "Orvi4_1_part2Refeito", "ORVI4_1_part4Refeito"}) {
    Jogo t;
    t.carrega(classe);
    EXPECT_EQ(t.h(), 0) << classe;
    EXPECT_EQ(t.e(), 0) << classe;
  }
  for (const char* classe : {"CHALLENGE_4_3", "CHALLENGE_4_4"}) {
    Jogo t;
    t.carrega(classe);
    EXPECT_EQ(t.h(), 5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.peca(i)->position().x, t.app.eng().find(t.raiz + "/Alvos/" + std::to_string(i))->position().x) << classe;
  }
}

// The closers show the score panel after the decision's wait and stay on.
TEST(ArrastaLiga, ClosersShowTheScorePanelAndStay) {
  for (const char* classe : {"CHA_Orvi2_10", "CHA_3_3_6"}) {
    SCOPED_TRACE(classe);
    Jogo t;
    t.carrega(classe);
    t.solta(1, "1");
    if (std::string(classe) == "CHA_3_3_6") t.solta(2, "2");
    EXPECT_EQ(t.h(), 6);
    t.app.advance(1.8);
    EXPECT_FALSE(t.ativo("tPainel"));
    t.app.advance(0.4);
    EXPECT_TRUE(t.ativo("tPainel"));
    EXPECT_TRUE(t.ativo(t.raiz));
    EXPECT_FALSE(t.ativo("tEspera"));
    EXPECT_FALSE(t.ativo("tProximo"));
  }
}

// CHA_3_5_1's pieces write "Q11" at every trigger exit and "Q" before a drop is judged; the id
// handlers of CHA_Orvi2_5_10 store their id with a debug line.
TEST_F(Tela, DebugLinesAndIdHandlers) {
  carrega("CHA_3_5_1");
  const size_t marca = plat::logLines().size();
  solta(1, "1");
  std::vector<std::string> linhas(plat::logLines().begin() + static_cast<std::ptrdiff_t>(marca), plat::logLines().end());
  auto conta = [&](const std::string& l) { return std::count(linhas.begin(), linhas.end(), l); };
  EXPECT_GE(conta("Q11"), 1);
  EXPECT_EQ(conta("Q"), 1);
  EXPECT_EQ(tocou("acerto"), 1);

  plat::GameObject* o = app.eng().find(raiz);
  ASSERT_NE(orvik23::poeVariosAlvos(*o, "CHA_Orvi2_5_10"), nullptr);
  auto* ids = o->get<orvik23::IdsOrvi2_5_10>();
  ASSERT_NE(ids, nullptr);
  ids->setaIdObjeto(3);
  ids->setaIdMoldura(5);
  EXPECT_EQ(ids->idObjeto, 3);
  EXPECT_EQ(ids->idMolduras, 5);
  EXPECT_EQ(plat::logLines().back(), "CHA_Orvi2_5_10: idMolduras 5");
}

TEST_F(Tela, BadIdsAndUnknownClassesAreIgnored) {
  carrega("CHA_3_2_2");
  parte->setaIdTexto(7);
  solta(1, "1");
  EXPECT_EQ(tocou("acerto"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ativo("resposta" + std::to_string(i)));
  plat::GameObject* o = app.eng().find(raiz);
  EXPECT_EQ(orvik23::poeArrastaLiga(*o, "CHA_9_9"), nullptr);
  EXPECT_EQ(orvik23::poePeca(*o, "CHA_9_9Drag"), nullptr);
}

}  // namespace
