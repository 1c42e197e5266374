// Listen-and-pair screens in fixture chains, played by taps: the pair choice, the key tests, the
// right pairs each member needs, its end, and what a decided screen does with more taps.
#include <gtest/gtest.h>

#include "activities/kit/placar.h"
#include "activities/orvik2-3/escuta_par.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"

namespace {

using cadeia::Desafio;
using orvik23::Chave;
using orvik23::EscutaPar;

// The screen under test (it may be switched off by then).
plat::Comp<EscutaPar>& ultima() {
  static plat::Comp<EscutaPar> p;
  return p;
}

// The member's sample screen "Game2_part1" with `pares` pairs, hit clip 1 s, miss clip 0.5 s, final
// clip 1.5 s, then "Proximo"; a closer gets the score panel.
Desafio* abre(const std::string& classe, int pares, const std::function<void(EscutaPar&)>& ajusta = {}) {
  return new Desafio([=](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    plat::GameObject* o = cadeia::tela(c, "Game2_part1");
    EscutaPar* p = orvik23::montaEscutaPar(o, classe, pares);
    ASSERT_NE(p, nullptr);
    ultima() = p->handle<EscutaPar>();
    p->acAcerto = cadeia::clip("acAcerto", 1.0);
    p->acErro = cadeia::clip("acErro", 0.5);
    p->acFim = cadeia::clip("acFim", 1.5);
    p->proximoJogo = cadeia::simples(c, "Proximo")->gameObject();
    p->fechamento = kit::placar(plat::ui::node(c, "Placar", {0, 0, 1920, 1080}))->handle<kit::Fechamento>();
    if (ajusta) ajusta(*p);
    o->setActive(true);
  });
}

EscutaPar* tela(Desafio&) { return ultima().get(); }

// Brush, sound button, picture, as a person pairs them (the brush only where there is one).
void par(Desafio& x, int som, int img, int pincel) {
  if (x.d.find("pincel" + std::to_string(pincel))) {
    ASSERT_TRUE(x.d.tap("pincel" + std::to_string(pincel)));
  }
  ASSERT_TRUE(x.d.tap("pergunta" + std::to_string(som)));
  ASSERT_TRUE(x.d.tap("resposta" + std::to_string(img)));
}
void certo(Desafio& x, int k) { par(x, k, k, k); }
void errado(Desafio& x) { par(x, 0, 1, 1); }

TEST(EscutaPar, KeyTestsJudgeThePairFromItsKeysAndTheLastIds) {
  struct Linha {
    Chave chave;
    char k1, k2;
    int som, img, pincel;
    bool certo;
  };
  const Linha linhas[] = {
      {Chave::A, '3', '3', 3, 0, 0, true},  {Chave::A, '3', '4', 3, 3, 3, false},
      {Chave::A, '3', '3', 4, 3, 3, false}, {Chave::A, '0', '0', 10, 0, 0, false},
      {Chave::B, '2', '2', 2, 2, 2, true},  {Chave::B, '2', '2', 2, 2, 1, false},
      {Chave::B, '1', '1', 11, 1, 1, false}, {Chave::C, '5', '9', 5, 5, 0, true},
      {Chave::C, '5', '5', 5, 4, 5, false}, {Chave::C, '1', '1', 10, 10, 0, false},
      {Chave::D, '1', '7', 10, 10, 0, true}, {Chave::D, '1', '1', 1, 2, 1, false},
      {Chave::E, '0', '8', 6, 1, 6, true},  {Chave::E, '6', '6', 6, 6, 5, false},
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(std::string("test ") + static_cast<char>('A' + static_cast<int>(l.chave)) + " " + l.k1 + l.k2 +
                 " som " + std::to_string(l.som));
    EXPECT_EQ(orvik23::parCerto(l.chave, l.k1, l.k2, l.som, l.img, l.pincel), l.certo);
  }
}

TEST(EscutaPar, TheChoiceTakesKindAndKeyFromTheNameAndAWrongPairKeepsTheFirstObject) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_5_8", 4));
  EscutaPar* p = tela(*x);
  // The field is covered until a sound button is pressed.
  EXPECT_TRUE(x->d.visible("bloqueiaCampo"));
  ASSERT_TRUE(x->d.tap("pincel2"));
  ASSERT_TRUE(x->d.tap("pergunta1"));
  EXPECT_FALSE(x->d.visible("bloqueiaCampo"));
  EXPECT_EQ(plat::prefs().getInt("numIdSom"), 1);
  // Another sound button reselects; nothing is judged.
  ASSERT_TRUE(x->d.tap("pergunta2"));
  EXPECT_EQ(p->escolha.perguntaOuResposta, "pergunta");
  EXPECT_EQ(p->escolha.p1.get(), x->d.find("pergunta2"));
  EXPECT_TRUE(x->tocou("acErro").empty());
  // Keys equal but the brush differs from the picture: wrong.
  ASSERT_TRUE(x->d.tap("pincel1"));
  ASSERT_TRUE(x->d.tap("resposta2"));
  EXPECT_EQ(x->tocou("acErro").size(), 1u);
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  EXPECT_EQ(p->escolha.perguntaOuResposta, "");
  x->app.advance(0.5);
  EXPECT_FALSE(x->d.visible("fundoEspera"));
  // The first object is chosen again: one click on a picture completes the next pair.
  EXPECT_EQ(p->escolha.p1.get(), x->d.find("pergunta2"));
  ASSERT_TRUE(x->d.tap("pincel2"));
  ASSERT_TRUE(x->d.tap("resposta2"));
  EXPECT_EQ(x->tocou("acAcerto").size(), 1u);
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  EXPECT_FALSE(x->d.find("ac2")->get<plat::Button>()->interactable);
  EXPECT_EQ(x->d.find("resposta2")->get<plat::Image>()->color, (plat::Color{255, 255, 255, 255}));
  EXPECT_EQ(p->contaAcertos, 0) << "counted when the hit clip ends";
  x->app.advance(1.0);
  EXPECT_FALSE(x->d.visible("fundoEspera"));
  EXPECT_TRUE(x->d.visible("bloqueiaCampo"));
  EXPECT_EQ(p->contaAcertos, 1);
  EXPECT_EQ(p->contaErros, 1);
  // The picture first, then the sound: the same pair in the other order.
  ASSERT_TRUE(x->d.tap("pincel0"));
  ASSERT_TRUE(x->d.tap("pergunta0"));
  ASSERT_TRUE(x->d.tap("resposta1"));  // wrong: first key 0, second 1
  x->app.advance(0.5);
  EXPECT_EQ(p->escolha.p1.get(), x->d.find("pergunta0"));
}

// Every member: the right pairs that solve it, and what follows the last hit clip.
TEST(EscutaPar, EachMemberIsSolvedByItsNumberOfRightPairs) {
  struct Linha {
    const char* classe;
    int acertos;
    double ate;        // seconds from the end of the last hit clip to the end (-1: closes on screen)
    bool conta;        // adds 1 to "acertosCalc"
    bool previa;       // the 6 s cover first
  };
  const Linha linhas[] = {
      {"CHA_Orvi2_5_8", 4, 2.0, true, false},  {"CHA_Orvi2_3_6", 4, 2.0, true, false},
      {"CHA_Orvi2_6_9", 4, 2.0, true, false},  {"CHA_Orvi2_3_5", 8, 0.0, true, false},
      {"CHA_Orvi2_4_1", 8, 1.5, true, false},  {"CHA_Orvi2_5_2", 7, 2.0, true, false},
      {"CHA_Orvi2_6_1", 10, 34.0, true, false}, {"CHA_Orvi2_4_10", 6, -1, true, true},
      {"CHA_Orvi2_5_9", 4, -1, true, true},    {"CHA_3_4_7", 8, -1, false, false},
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.classe);
    std::unique_ptr<Desafio> x(abre(l.classe, l.acertos));
    const bool abridor = orvik23::membroEscutaPar(l.classe)->abridor;
    const int h0 = abridor ? 0 : x->h(), e0 = abridor ? 0 : x->e();
    if (l.previa) {
      EXPECT_TRUE(x->d.visible("fundoEspera"));
      EXPECT_FALSE(tela(*x)->bloqueiaImg[0]->activeSelf());
      x->app.advance(5.9);
      EXPECT_TRUE(x->d.visible("fundoEspera"));
      x->app.advance(0.15);
      EXPECT_FALSE(x->d.visible("fundoEspera"));
      EXPECT_TRUE(tela(*x)->bloqueiaImg[0]->activeSelf());
    }
    for (int k = 0; k < l.acertos; ++k) {
      certo(*x, k);
      x->app.advance(1.02);
    }
    EXPECT_EQ(tela(*x)->contaAcertos, l.acertos);
    if (l.ate < 0) {
      EXPECT_EQ(x->h(), h0 + (l.conta ? 1 : 0));
      EXPECT_EQ(x->e(), e0);
      // A closer stays on its score panel, reported once.
      EXPECT_TRUE(x->ativo("Game2_part1"));
      EXPECT_TRUE(x->d.visible("painelScore"));
      if (!l.conta) {
        EXPECT_TRUE(x->d.visible("caixaCheia"));
        EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100) << "its own counts, not the chain's";
      }
      EXPECT_EQ(x->relatorios(), 1);
      continue;
    }
    if (l.ate > 0) {
      x->app.advance(l.ate - 0.1);
      EXPECT_TRUE(x->ativo("Game2_part1"));
    }
    x->app.advance(0.15);
    EXPECT_FALSE(x->ativo("Game2_part1"));
    EXPECT_TRUE(x->ativo("Proximo"));
    EXPECT_EQ(x->h(), h0 + 1);
    EXPECT_EQ(x->e(), e0);
  }
}

TEST(EscutaPar, TheThirdWrongPairFailsEveryMemberButTheBook3Closer) {
  for (const orvik23::MembroEscutaPar& m : orvik23::membrosEscutaPar()) {
    SCOPED_TRACE(std::string(m.classe));
    std::unique_ptr<Desafio> x(abre(std::string(m.classe), 4));
    if (m.previa) x->app.advance(6.05);
    const int h0 = m.abridor ? 0 : x->h(), e0 = m.abridor ? 0 : x->e();
    certo(*x, 3);  // right pairs before do not save the screen
    x->app.advance(1.02);
    for (int i = 0; i < 3; ++i) {
      errado(*x);
      if (i < 2) x->app.advance(0.52);
    }
    const bool nunca = m.resolvida == orvik23::Resolvida::FechaProprio;
    if (nunca) {
      // No clip waited for, nothing chosen after a wrong pair, play goes on.
      EXPECT_FALSE(x->d.visible("fundoEspera"));
      EXPECT_EQ(tela(*x)->escolha.perguntaOuResposta, "");
      EXPECT_EQ(tela(*x)->contaErros, 3);
      x->app.advance(1.0);
      EXPECT_TRUE(x->ativo("Game2_part1"));
      EXPECT_FALSE(x->d.visible("painelScore"));
      EXPECT_EQ(x->h() + x->e(), h0 + e0);
      continue;
    }
    EXPECT_EQ(x->e(), e0) << "counted when the miss clip ends";
    x->app.advance(0.52);
    EXPECT_EQ(x->e(), e0 + 1);
    EXPECT_EQ(x->h(), h0);
    if (m.resolvida == orvik23::Resolvida::Fecha) {
      EXPECT_TRUE(x->d.visible("painelScore"));
      EXPECT_TRUE(x->ativo("Game2_part1"));
    } else {
      EXPECT_FALSE(x->ativo("Game2_part1"));
      EXPECT_TRUE(x->ativo("Proximo"));
    }
  }
}

// The closers stay on their score panel: once decided, neither a right nor a wrong pair counts, sounds
// or reports again.
TEST(EscutaPar, ADecidedCloserTakesNoMorePairsAndClosesOnce) {
  struct Linha {
    const char* classe;
    int acertos;
    bool previa;
  };
  for (const Linha& l : {Linha{"CHA_Orvi2_5_9", 4, true}, Linha{"CHA_Orvi2_4_10", 6, true}, Linha{"CHA_3_4_7", 8, false}}) {
    SCOPED_TRACE(l.classe);
    std::unique_ptr<Desafio> x(abre(l.classe, l.acertos + 1));
    if (l.previa) x->app.advance(6.05);
    for (int k = 0; k < l.acertos; ++k) {
      certo(*x, k);
      x->app.advance(1.02);
    }
    ASSERT_TRUE(x->d.visible("painelScore"));
    const int h = x->h(), e = x->e();
    plat::clearAudioLog();
    // The panel covers the screen; the handlers themselves refuse too.
    EscutaPar* p = tela(*x);
    const int n = l.acertos;
    p->clickBtsSom(n);
    p->responder(x->d.find("pergunta" + std::to_string(n)));
    p->clickBt(n);
    p->responder(x->d.find("resposta" + std::to_string(n)));
    x->app.advance(1.1);
    p->clickBtsSom(0);
    p->responder(x->d.find("pergunta0"));
    p->clickBt(1);
    p->responder(x->d.find("resposta1"));
    x->app.advance(1.1);
    EXPECT_TRUE(x->tocou("acAcerto").empty());
    EXPECT_TRUE(x->tocou("acErro").empty());
    EXPECT_EQ(p->contaAcertos, l.acertos);
    EXPECT_EQ(p->contaErros, 0);
    EXPECT_EQ(x->h(), h);
    EXPECT_EQ(x->e(), e);
    EXPECT_EQ(x->relatorios(), 1);
  }
}

TEST(EscutaPar, TheLineRunsFromItsStartThroughTheMatchedPicturesInOrder) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_5_2", 7));
  auto* linha = x->d.find("linha")->get<engine::UILineRenderer_52_5>();
  const std::vector<plat::Vec2> pos = tela(*x)->Posicoes;
  for (int k : {4, 1, 6}) {
    certo(*x, k);
    x->app.advance(1.02);
  }
  ASSERT_EQ(linha->Points.size(), 4u);
  EXPECT_EQ(linha->Points[0], (plat::Vec2{1173.15f, 141.6f}));
  EXPECT_EQ(linha->Points[1], pos[4]);
  EXPECT_EQ(linha->Points[2], pos[1]);
  EXPECT_EQ(linha->Points[3], pos[6]);
  EXPECT_FALSE(x->d.find("ac1")->get<plat::Button>()->interactable);
  EXPECT_TRUE(x->d.find("pergunta1")->get<plat::Button>()->interactable) << "no btsSom change";
}

TEST(EscutaPar, TheUnit6OpenerPlaysItsEndingFor33SecondsBehindTheBlocker) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_6_1", 10));
  EXPECT_EQ(x->h() + x->e(), 0) << "the opener zeroes the chain";
  auto* anim = x->d.find("Game2_part1")->get<plat::Animation>();
  for (int k = 0; k < 10; ++k) {
    certo(*x, k);
    x->app.advance(1.02);
  }
  EXPECT_EQ(x->h(), 1);
  EXPECT_FALSE(anim->enabled());
  x->app.advance(1.0);
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  x->app.advance(32.9);
  EXPECT_TRUE(x->ativo("Game2_part1"));
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  x->app.advance(0.15);
  EXPECT_FALSE(x->ativo("Game2_part1"));
  EXPECT_TRUE(x->ativo("Proximo"));
}

TEST(EscutaPar, TheBook3CloserAnimatesItsPicturesAndItsBackButtonUnloadsTheScene) {
  std::unique_ptr<Desafio> x(abre("CHA_3_4_7", 8));
  plat::prefs().setString("CenaChamada", "CHALLENGE_52_2");
  const int h0 = x->h(), e0 = x->e();
  errado(*x);
  certo(*x, 2);
  EXPECT_TRUE(x->d.find("resposta2")->get<plat::Animation>()->enabled());
  EXPECT_TRUE(x->d.find("pergunta2")->get<plat::Button>()->interactable);
  x->app.advance(1.02);
  EXPECT_FALSE(x->d.find("pergunta2")->get<plat::Button>()->interactable) << "after the hit clip";
  for (int k : {0, 1, 3, 4, 5, 6, 7}) {
    certo(*x, k);
    x->app.advance(1.02);
  }
  EXPECT_TRUE(x->d.visible("painelScore"));
  EXPECT_EQ(x->d.text("pcent"), "89%");
  EXPECT_EQ(x->d.text("acertouX"), "8");
  EXPECT_EQ(x->d.text("errouX"), "1");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 89);
  EXPECT_EQ(x->h(), h0);
  EXPECT_EQ(x->e(), e0);
  tela(*x)->BtnVoltar();
  x->app.runFrames(2);
  EXPECT_EQ(x->app.eng().sceneByName("CHALLENGE_52_2"), nullptr);
}

TEST(EscutaPar, BadNamesIdsAndMissingObjectsAreIgnoredWithALogLine) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_5_2", 3, [](EscutaPar& p) { p.Posicoes.resize(1); }));
  EscutaPar* p = tela(*x);
  plat::clearLog();
  // A one-character name has no kind.
  plat::GameObject* curto = plat::ui::node(x->d.find("Game2_part1"), "5", {0, 0, 1, 1});
  p->responder(curto);
  EXPECT_EQ(p->escolha.perguntaOuResposta, "");
  EXPECT_EQ(plat::logLines().size(), 1u);
  // A picture without a place on the line, and a sound without its "ac" mark.
  plat::engine().destroy(x->d.find("ac2"));
  x->app.runFrames(1);
  certo(*x, 2);
  x->app.advance(1.02);
  EXPECT_EQ(p->contaAcertos, 1);
  auto* linha = x->d.find("linha")->get<engine::UILineRenderer_52_5>();
  EXPECT_EQ(linha->Points.size(), 2u);
  bool posicoes = false, ac = false;
  for (const std::string& l : plat::logLines()) {
    posicoes = posicoes || l.find("Posicoes") != std::string::npos;
    ac = ac || l.find("ac2") != std::string::npos;
  }
  EXPECT_TRUE(posicoes);
  EXPECT_TRUE(ac);
  // Without the line object the pair is still right.
  plat::engine().destroy(x->d.find("linha"));
  x->app.runFrames(1);
  certo(*x, 1);
  x->app.advance(1.02);
  EXPECT_EQ(p->contaAcertos, 2);
  EXPECT_TRUE(plat::logContains("linha"));
  // Ids outside the lists (a brush past `btsSom`) on a member that uses them.
  x.reset();
  std::unique_ptr<Desafio> y(abre("CHA_Orvi2_5_8", 2));
  EscutaPar* q = tela(*y);
  q->clickPincel(7);
  q->clickBtsSom(1);
  q->responder(y->d.find("pergunta1"));
  q->clickBt(7);
  q->idDoSom = 7;
  q->testaAcerto("7", "7");  // keys and ids agree, no such entries
  y->app.advance(1.1);
  EXPECT_TRUE(y->ativo("Game2_part1"));
  EXPECT_EQ(q->contaAcertos, 1);
  EXPECT_TRUE(plat::logContains("no element 7"));
}

}  // namespace
