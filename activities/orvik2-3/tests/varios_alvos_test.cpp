// The multi-drop screens of books 52 and 4: every member played to its win and to its loss by a
// person's drags, then the pieces' right-drop forms, the question guard and the single members.
#include <gtest/gtest.h>

#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik2-3/arrasta_liga.h"
#include "activities/orvik2-3/cenas_desafio.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::teste::tocou;

const orvik23::MembroVariosAlvos& membro(const std::string& c) {
  for (const auto& m : orvik23::membrosVariosAlvos())
    if (m.classe == c) return m;
  ADD_FAILURE() << c;
  return orvik23::membrosVariosAlvos().front();
}
const orvik23::MembroPecaAuto& pecaDe(const std::string& c) {
  for (const auto& p : orvik23::membrosPecaAuto())
    if (p.classe == membro(c).peca) return p;
  ADD_FAILURE() << c;
  return orvik23::membrosPecaAuto().front();
}

// Each member's right drops to win and wrong drops to lose, as the screens are meant to count them,
// kept here apart from the members' table so that a change there shows.
struct Contagem {
  const char* classe;
  int vence;
  int perde;
};
constexpr Contagem kContagens[] = {
    {"CHA_Orvi2_7", 4, 3},    {"CHA_Orvi2_6", 6, 3},    {"CHA_Orvi2_2_2", 4, 3}, {"CHA_Orvi2_3_10", 5, 3},
    {"CHA_Orvi2_4_7", 3, 3},  {"CHA_Orvi2_5_7", 5, 3},  {"CHA_Orvi2_5_10", 6, 3}, {"CHA_Orvi2_6_6", 4, 3},
    {"CHA_Orvi2_6_7", 10, 3}, {"CHA_Orvi3_1_1", 3, 3},  {"CHA_3_5_5", 6, 3},      {"CHA_3_6_5", 4, 3},
};
const Contagem& contagem(const std::string& c) {
  for (const Contagem& k : kContagens)
    if (k.classe == c) return k;
  ADD_FAILURE() << c << ": no pinned counts";
  return kContagens[0];
}

std::string g_classe;

// The member's screen with as many pieces "1".. as it needs right drops, the zones of the same
// names above them, a zone "W" no piece belongs on, the question button and the scene's clip; each
// piece's `imgResposta` "ativa<n>"; a score block for the closer.
void monta(plat::Scene& s) {
  const auto& pm = pecaDe(g_classe);
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, std::string(pm.parte), {0, 0, 1900, 1000});
  kit::VariosAlvos* p = orvik23::poeVariosAlvos(*o, g_classe);
  const bool fechador = p->entrega == kit::Parte::Entrega::Fechador;
  orvik1::teste::preparaParte(*p, "m", !fechador);
  if (fechador) p->fechamento = orvik1::teste::placar(o, "m");
  p->perguntaAudio = plat::AudioClip::ofLength("pergunta", 1.5);
  plat::Button* q = plat::ui::button(o, "btnAudio", {850, 450, 60, 60});
  q->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = &q->go();
  // One piece more than the win takes: a win that came early would leave one to drop.
  for (int i = 0; i <= contagem(g_classe).vence; ++i) {
    const std::string nome = std::to_string(i + 1);
    const float x = -850.0f + 150.0f * static_cast<float>(i);
    orvik1::teste::alvo(o, nome, {x, 300, 100, 100});
    plat::GameObject* pc = plat::ui::node(o, nome, {x, -350, 80, 80});
    pc->add<plat::RawImage>();
    pc->add<plat::BoxCollider2D>()->isTrigger = true;
    auto* j = static_cast<kit::PecaAutoJulgada*>(orvik23::poePeca(*pc, pm.classe));
    plat::GameObject* ativa = plat::ui::node(o, "ativa" + nome, {x, 450, 4, 4});
    ativa->setActive(false);
    j->imgResposta = ativa;
    p->imgList.push_back(pc);
  }
  orvik1::teste::alvo(o, "W", {0, 0, 100, 100});
}

struct Banco {
  plat::TestApp app;
  plat::Driver d{app};
  kit::VariosAlvos* parte = nullptr;
  plat::Obj tela;
  std::vector<plat::Obj> pecas;
  void carrega(const std::string& classe) {
    g_classe = classe;
    plat::Registry::addScene("M", &monta);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 5);
    plat::assets().addClip("Sons/CHALLENGE_ORVI2/ORVI2-F4-A7", 2.0);
    plat::assets().addClip("Sons/CHALLEMGE_ORVI1/aplausos", 1.0);
    app.load("M");
    app.runFrames(2);
    tela = app.eng().find(std::string(pecaDe(classe).parte));
    parte = tela->get<kit::VariosAlvos>();
    for (plat::GameObject* ch : tela->children())
      if (ch->get<kit::PecaDesafio>()) pecas.push_back(ch);
    plat::clearAudioLog();
  }
  ~Banco() { plat::Registry::clear(); }
  plat::GameObject* filho(const std::string& n) {
    for (plat::GameObject* ch : tela->children())
      if (ch->name() == n) return ch;
    return nullptr;
  }
  plat::GameObject* zona(const std::string& n) {
    for (plat::GameObject* ch : tela->children())
      if (ch->name() == n && ch->compareTag("colisor")) return ch;
    return nullptr;
  }
  void solta(plat::GameObject* p, const std::string& z) {
    ASSERT_TRUE(p && zona(z)) << z;
    orvik1::teste::solta(app, d, p, zona(z));
  }
  plat::GameObject* peca(int n) {
    for (const plat::Obj& p : pecas)
      if (p && p->name() == std::to_string(n)) return p.get();
    return nullptr;
  }
  bool bloqueado() { return parte->fundoEspera && parte->fundoEspera->activeSelf(); }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

TEST(VariosAlvos, EveryMemberHasItsPinnedCounts) {
  std::vector<std::string> membros, fixados;
  for (const auto& v : orvik23::membrosVariosAlvos()) membros.emplace_back(v.classe);
  for (const Contagem& k : kContagens) fixados.emplace_back(k.classe);
  EXPECT_EQ(membros, fixados);
}

TEST(VariosAlvos, EveryMemberWinsAtItsRightDropWithItsSounds) {
  for (const auto& v : orvik23::membrosVariosAlvos()) {
    const std::string classe(v.classe);
    SCOPED_TRACE(classe);
    const auto& m = membro(classe);
    const auto& pm = pecaDe(classe);
    const int vence = contagem(classe).vence;
    Banco b;
    b.carrega(classe);
    if (m.abridor) {
      EXPECT_EQ(b.h(), 0);
      plat::prefs().setInt("acertosCalc", 5);
      plat::prefs().setInt("errosCalc", 5);
    }
    for (int i = 1; i <= vence; ++i) {
      plat::GameObject* p = b.peca(i);
      b.solta(p, std::to_string(i));
      const bool ultimo = i == vence;
      EXPECT_EQ(b.h(), ultimo ? 6 : 5) << i;
      EXPECT_EQ(tocou("acerto"), m.certoEmCada ? i : (ultimo ? 1 : 0)) << i;
      EXPECT_TRUE(b.filho("ativa" + std::to_string(i))->activeSelf());
      if (pm.mantemAlvo) {
        EXPECT_TRUE(b.zona(std::to_string(i)) && b.zona(std::to_string(i))->activeSelf());
      } else {
        EXPECT_EQ(b.zona(std::to_string(i)), nullptr);
        plat::GameObject* z = b.zona(std::to_string(i) + "Colisor");
        EXPECT_TRUE(z && !z->activeSelf());
      }
      if (pm.depois == kit::PecaAutoJulgada::Depois::SobreOAlvo) {
        ASSERT_NE(b.peca(i), nullptr);
        EXPECT_FALSE(b.peca(i)->get<plat::RawImage>()->raycastTarget);
      } else {
        b.app.runFrames(1);
        EXPECT_EQ(b.peca(i), nullptr) << "piece " << i << " destroyed";
      }
      if (!ultimo) b.app.advance(1.1);
    }
    EXPECT_EQ(tocou("Sons/CHALLEMGE_ORVI1/aplausos"), m.aplauso ? 1 : 0);
    EXPECT_EQ(b.bloqueado(), m.bloqueioNoSom);
    b.app.advance(1.8);
    EXPECT_TRUE(b.tela->activeSelf());
    b.app.advance(0.4);
    if (m.entrega == kit::Parte::Entrega::Fechador) {
      EXPECT_TRUE(b.tela->activeSelf());
      EXPECT_NE(b.app.eng().find("mPainel"), nullptr);
    } else {
      EXPECT_FALSE(b.tela->activeSelf());
      EXPECT_NE(b.app.eng().find("mProximo"), nullptr);
    }
    EXPECT_EQ(b.h(), 6);
    EXPECT_EQ(b.e(), 5);
  }
}

TEST(VariosAlvos, EveryMemberLosesAtTheThirdWrongDrop) {
  for (const auto& v : orvik23::membrosVariosAlvos()) {
    const std::string classe(v.classe);
    SCOPED_TRACE(classe);
    const auto& m = membro(classe);
    const int perde = contagem(classe).perde;
    Banco b;
    b.carrega(classe);
    if (m.abridor) plat::prefs().setInt("errosCalc", 5);
    plat::GameObject* p = b.peca(1);
    const plat::Vec3 casa = p->position();
    for (int k = 1; k < perde; ++k) {
      b.solta(p, "W");
      b.app.advance(0.4);
      EXPECT_EQ(b.e(), 5) << k;
    }
    b.solta(p, "W");
    EXPECT_EQ(b.e(), 6);
    EXPECT_EQ(tocou("erro"), perde);
    EXPECT_EQ(p->position().x, casa.x);
    b.solta(b.peca(2), "2");  // decided: the right drop adds nothing
    b.app.advance(0.2);
    EXPECT_TRUE(b.tela->activeSelf());
    b.app.advance(0.2);
    EXPECT_EQ(b.tela->activeSelf(), m.entrega == kit::Parte::Entrega::Fechador);
    EXPECT_EQ(b.e(), 6);
    EXPECT_EQ(b.h(), m.abridor ? 0 : 5);
  }
}

TEST(VariosAlvos, FormTwoIgnoresDropsWhileItsQuestionPlays) {
  Banco b;
  b.carrega("CHA_Orvi2_4_7");
  ASSERT_TRUE(b.d.tap("Canvas/Game2_part7/btnAudio"));
  EXPECT_EQ(tocou("Sons/CHALLENGE_ORVI2/ORVI2-F4-A7"), 1);
  EXPECT_TRUE(b.parte->audioTocando);
  EXPECT_FALSE(b.parte->btnAudio->get<plat::Button>()->interactable);
  // A second touch under the blocker: the piece asks first, and the refused drop changes nothing.
  b.parte->fundoEspera->setActive(false);
  plat::GameObject* p = b.peca(1);
  const plat::Vec3 casa = p->position();
  b.solta(p, "1");
  b.solta(b.peca(2), "W");
  EXPECT_EQ(tocou("acerto") + tocou("erro"), 0);
  ASSERT_EQ(b.peca(1), p);
  EXPECT_EQ(p->position().x, casa.x);
  EXPECT_TRUE(b.zona("1") && b.zona("1")->activeSelf());
  b.app.advance(2.1);
  EXPECT_FALSE(b.parte->audioTocando);
  EXPECT_TRUE(b.parte->btnAudio->get<plat::Button>()->interactable);
  b.solta(p, "1");
  EXPECT_EQ(tocou("acerto"), 1);
}

TEST(VariosAlvos, FormOneHidesTheReleasedPieceBrieflyAndPlaysTheScenesQuestion) {
  Banco b;
  b.carrega("CHA_Orvi2_7");
  plat::GameObject* p = b.peca(1);
  b.solta(p, "W");
  EXPECT_FALSE(p->get<plat::RawImage>()->enabled());
  b.app.advance(0.2);
  EXPECT_TRUE(p->get<plat::RawImage>()->enabled());
  ASSERT_TRUE(b.d.tap("Canvas/Game1_part7/btnAudio"));
  EXPECT_EQ(tocou("pergunta"), 1);
  EXPECT_TRUE(b.bloqueado());
  b.app.advance(1.6);
  EXPECT_FALSE(b.bloqueado());
}

TEST(VariosAlvos, SingleMembersBlockAndShuffleAsTheirRowsSay) {
  {
    Banco b;  // the opener shuffles nothing
    b.carrega("CHA_Orvi3_1_1");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.peca(i)->position().x, b.zona(std::to_string(i))->position().x);
  }
  {
    Banco b;
    b.carrega("CHA_3_5_5");
    b.parte->esperarAudio();
    EXPECT_TRUE(b.bloqueado());
    b.app.advance(1.9);
    EXPECT_TRUE(b.bloqueado());
    b.app.advance(0.2);
    EXPECT_FALSE(b.bloqueado());
  }
  {
    Banco b;
    b.carrega("CHA_3_6_5");
    ASSERT_TRUE(b.d.tap("Canvas/Game2_part5/btnAudio"));
    EXPECT_TRUE(b.bloqueado());
    EXPECT_EQ(tocou("pergunta"), 0);
    b.app.advance(1.1);
    EXPECT_FALSE(b.bloqueado());
  }
}

// ------------------------------------------------------------------ the shipped chains

// The screen of `classe` in the shipped chain `cena`, opened over a menu with only that screen shown,
// as when the screens before it have handed over; `vez` counts the chain's screens of the same
// object name before it (two screens of chain 5 of book 52 share "Game2_part7").
struct Enviada {
  plat::TestApp app;
  plat::Driver d{app};
  plat::GameObject* tela = nullptr;
  Enviada(const std::string& cena, const std::string& classe, int vez) {
    orvik23::registerDesafios();
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setInt("livroEscolhido", 52);
    plat::prefs().setString("CodAluno", "1001");
    plat::prefs().setString("ComAdventure", "N");
    app.load("menu");
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(1);
    const std::string objeto(pecaDe(classe).parte);
    int n = 0;
    app.eng().sceneByName(cena)->visit([&](plat::GameObject& g) {
      if (!g.get<kit::Parte>()) return;
      const bool esta = g.name() == objeto && n++ == vez;
      g.setActive(esta);
      if (esta) tela = &g;
    });
    app.runFrames(2);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 5);
  }
  ~Enviada() { plat::Registry::clear(); }
  int pecas() {
    int n = 0;
    for (plat::GameObject* f : tela->children()) n += f->get<kit::PecaDesafio>() ? 1 : 0;
    return n;
  }
  // A drop of piece `peca` on target `alvo` once the piece can be reached, then its sound.
  void solta(int peca, int alvo) {
    plat::GameObject* p = tela->findChild(std::to_string(peca));
    plat::GameObject* a = tela->findChild("Alvos/" + std::to_string(alvo));
    ASSERT_TRUE(p && a) << peca << " " << alvo;
    ASSERT_EQ(kit::teste::descoberto(d, p), "") << peca;
    orvik1::teste::solta(app, d, p, a);
    app.advance(1.5);
  }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

// In the shipped chains each screen is won at its pinned right drop, not one before, and lost at its
// pinned wrong drop.
TEST(VariosAlvos, ShippedScreensWinAndLoseAtTheirPinnedCounts) {
  struct Tela {
    const char* cena;
    const char* classe;
    int vez;
  };
  const Tela telas[] = {
      {"CHALLENGE_52_1", "CHA_Orvi2_7", 0},    {"CHALLENGE_52_1", "CHA_Orvi2_6", 0},
      {"CHALLENGE_52_2", "CHA_Orvi2_2_2", 0},  {"CHALLENGE_52_3", "CHA_Orvi2_3_10", 0},
      {"CHALLENGE_52_4", "CHA_Orvi2_4_7", 0},  {"CHALLENGE_52_5", "CHA_Orvi2_5_7", 0},
      {"CHALLENGE_52_5", "CHA_Orvi2_5_10", 1}, {"CHALLENGE_52_6", "CHA_Orvi2_6_6", 0},
      {"CHALLENGE_52_6", "CHA_Orvi2_6_7", 0},
  };
  for (const auto& [cena, classe, vez] : telas) {
    SCOPED_TRACE(classe);
    const Contagem& k = contagem(classe);
    {
      Enviada x(cena, classe, vez);
      ASSERT_NE(x.tela, nullptr);
      EXPECT_EQ(x.pecas(), k.vence);
      for (int i = 1; i <= k.vence; ++i) {
        x.solta(i, i);
        EXPECT_EQ(x.h(), i == k.vence ? 6 : 5) << i;
      }
      EXPECT_EQ(x.e(), 5);
      if (x.tela->get<kit::VariosAlvos>()->entrega == kit::Parte::Entrega::Fechador) {
        // The chain's score panel, every figure of it in view.
        x.app.advance(2.5);
        // Six solved and five failed: 55 %, try again.
        EXPECT_EQ(x.d.text("pcent"), "55%");
        EXPECT_EQ(x.d.text("acertouX"), "6");
        for (const char* n : {"pcent", "acertouX", "errouX", "tryagainTexto", "painelScore/BtnVoltar"})
          EXPECT_EQ(kit::teste::descoberto(x.d, n), "") << n;
      }
    }
    {
      Enviada x(cena, classe, vez);
      ASSERT_NE(x.tela, nullptr);
      for (int i = 1; i <= k.perde; ++i) {
        x.solta(1, 2);
        EXPECT_EQ(x.e(), i == k.perde ? 6 : 5) << i;
      }
      EXPECT_EQ(x.h(), 5);
    }
  }
}

}  // namespace
