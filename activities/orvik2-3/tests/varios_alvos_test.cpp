// The multi-drop screens of books 52 and 4: every member played to its win and to its loss by a
// person's drags, then the pieces' right-drop forms, the question guard and the single members.
#include <gtest/gtest.h>

#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik2-3/arrasta_liga.h"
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

std::string g_classe;

// The member's screen with as many pieces "1".. as it needs right drops, the zones of the same
// names above them, a zone "W" no piece belongs on, the question button and the scene's clip; each
// piece's `imgResposta` "ativa<n>"; a score block for the closer.
void monta(plat::Scene& s) {
  const auto& m = membro(g_classe);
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
  for (int i = 0; i < m.acertos; ++i) {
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

TEST(VariosAlvos, EveryMemberWinsAtItsRightDropWithItsSounds) {
  for (const auto& v : orvik23::membrosVariosAlvos()) {
    const std::string classe(v.classe);
    SCOPED_TRACE(classe);
    const auto& m = membro(classe);
    const auto& pm = pecaDe(classe);
    Banco b;
    b.carrega(classe);
    if (m.abridor) {
      EXPECT_EQ(b.h(), 0);
      plat::prefs().setInt("acertosCalc", 5);
      plat::prefs().setInt("errosCalc", 5);
    }
    for (int i = 1; i <= m.acertos; ++i) {
      plat::GameObject* p = b.peca(i);
      b.solta(p, std::to_string(i));
      const bool ultimo = i == m.acertos;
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
    Banco b;
    b.carrega(classe);
    if (m.abridor) plat::prefs().setInt("errosCalc", 5);
    plat::GameObject* p = b.peca(1);
    const plat::Vec3 casa = p->position();
    b.solta(p, "W");
    b.app.advance(0.4);
    b.solta(p, "W");
    b.app.advance(0.4);
    EXPECT_EQ(b.e(), 5);
    b.solta(p, "W");
    EXPECT_EQ(b.e(), 6);
    EXPECT_EQ(tocou("erro"), 3);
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

}  // namespace
