// The picker screens of challenges 1, 3 and 5, played through their buttons and fields as a child
// would: throw, roll, read the result; listen, open the backpack, answer; pour the jar, count; listen
// and build the sentence.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activities/orvik4/tests/support/telas5.h"

namespace {

using fx::e;
using fx::h;
using orvik4::Orvi4_1_part6;
using orvik4::Orvi4_3_part5;
using orvik4::Orvi4_3_part6;
using orvik4::Orvi4_5_part6;

template <class T>
struct Seletor : fx::Tela5<T> {
  using fx::Tela5<T>::Tela5;
  // The clip the screen played last, without its folder.
  std::string ouviu() {
    const std::string n = this->tela()->Orelha->clip.name();
    return n.substr(n.rfind('/') + 1);
  }
  double clip(int i) { return this->tela()->Sons[static_cast<size_t>(i)].length(); }
  std::string sprite(const std::string& nome) {
    plat::GameObject* o = this->app.eng().find(nome);
    return o ? o->get<plat::Image>()->sprite : "<none>";
  }
  // After the deciding clip: one count, the blocker up, the next screen 2 s later.
  void decidido(bool ganhou, const std::string& nome) {
    ASSERT_TRUE(this->app.runUntil([] { return h() + e() == 1; }, 5)) << "no verdict";
    EXPECT_EQ(h(), ganhou ? 1 : 0);
    const double t0 = this->app.eng().time();
    EXPECT_TRUE(this->bloqueado());
    this->app.advance(1.9);
    EXPECT_TRUE(this->bloqueado());
    EXPECT_TRUE(this->ativo(nome));
    this->app.runUntil([this] { return this->ativo("Proximo"); }, 1);
    EXPECT_NEAR(this->app.eng().time() - t0, 2.0, 0.05);
    EXPECT_FALSE(this->ativo(nome));
    EXPECT_EQ(h() + e(), 1);
  }
};

// ------------------------------------------------------------------ Orvi4_1_part6

struct Dados : Seletor<Orvi4_1_part6> {
  Dados() : Seletor(&orvik4::telaOrvi4_1_part6, "Orvi4_1_part6") {}
  // The word for the dice shown.
  std::string palavra() {
    static const std::map<std::string, std::string> p{{"dados10", "ten"}, {"dados12", "twelve"}, {"dados8", "eight"}};
    const std::string s = sprite("LugarResultado");
    return p.at(s.substr(s.rfind('/') + 1));
  }
  void joga() {
    ASSERT_TRUE(d.tap("BotaoMao"));
    app.advance(1.05);
  }
  void responde(const std::string& texto) {
    Cena::responde("Resposta", texto, "Check");
    app.runUntil([this] { return !bloqueado() || h() + e() > 0; }, 3);
  }
};

TEST(Orvi4_1_part6, TheHandThrowsTheDiceRollAndTheResultShows) {
  Dados x;
  EXPECT_FALSE(x.interativo("Check"));
  EXPECT_FALSE(x.interativo("Resposta"));
  ASSERT_TRUE(x.d.tap("BotaoMao"));
  const double t0 = x.app.eng().time() - 0.02;
  EXPECT_TRUE(x.bloqueado());
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao0");
  auto em = [&](double t) { x.app.advance(t0 + t - x.app.eng().time()); };
  em(0.21);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao1");
  EXPECT_FALSE(x.d.tap("BotaoMao")) << "covered while throwing";
  em(0.41);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao2");
  em(0.61);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao3");
  EXPECT_TRUE(x.d.visible("DadoCaindo0"));
  em(0.71);
  EXPECT_FALSE(x.d.visible("DadoCaindo0"));
  EXPECT_TRUE(x.d.visible("DadoCaindo1"));
  em(0.81);
  EXPECT_TRUE(x.d.visible("DadoCaindo2"));
  EXPECT_FALSE(x.d.visible("LugarResultado"));
  em(0.91);
  EXPECT_FALSE(x.d.visible("DadoCaindo2"));
  EXPECT_TRUE(x.d.visible("LugarResultado"));
  EXPECT_EQ(x.sprite("LugarResultado"),
            x.tela()->DadosResultados[static_cast<size_t>(x.tela()->OrdemDados[0])]);
  EXPECT_TRUE(x.bloqueado());
  em(1.01);
  EXPECT_FALSE(x.bloqueado());
  EXPECT_TRUE(x.interativo("Check"));
  // The hand takes no tap until the next round.
  x.d.tap("BotaoMao");
  x.app.advance(0.5);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao3");
  EXPECT_FALSE(x.bloqueado());
  // A wrong word keeps the round and the text; the right one ends it.
  x.responde("eleven");
  EXPECT_EQ(x.campo("Resposta"), "eleven");
  EXPECT_TRUE(x.interativo("Resposta"));
  x.responde(x.palavra());
  EXPECT_FALSE(x.d.visible("LugarResultado"));
  EXPECT_EQ(x.campo("Resposta"), "");
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao0");
  EXPECT_FALSE(x.interativo("Check"));
  x.joga();
  EXPECT_TRUE(x.d.visible("LugarResultado")) << "the hand throws again";
}

TEST(Orvi4_1_part6, ThreeRoundsOneWonIsEnoughAllLostLose) {
  struct Curso {
    std::vector<std::string> rodadas;  // "r" right, "wr" wrong then right, "ww" lost
    bool ganha;
  };
  for (const Curso& c : {Curso{{"ww", "ww", "ww"}, false}, Curso{{"ww", "ww", "wr"}, true},
                         Curso{{"r", "ww", "r"}, true}, Curso{{"wr", "r", "r"}, true}}) {
    SCOPED_TRACE(c.rodadas[0] + c.rodadas[1] + c.rodadas[2]);
    Dados x;
    std::set<std::string> vistas;
    for (const std::string& r : c.rodadas) {
      x.joga();
      vistas.insert(x.palavra());
      EXPECT_EQ(h() + e(), 0);
      if (r[0] == 'w') x.responde("TEN " + x.palavra());
      x.responde(r.back() == 'r' ? x.palavra() : "zero");
    }
    EXPECT_EQ(vistas.size(), 3u) << "each result once";
    EXPECT_FALSE(x.tela()->BotaoMao->gameObject()->get<plat::Image>()->enabled()) << "the hand is gone";
    x.decidido(c.ganha, "Orvi4_1_part6");
  }
}

// ------------------------------------------------------------------ Orvi4_3_part5

struct Mochila : Seletor<Orvi4_3_part5> {
  Mochila() : Seletor(&orvik4::telaOrvi4_3_part5, "Orvi4_3_part5") {}
  float x(const std::string& painel) { return app.eng().find(painel)->anchoredPosition().x; }
  int linha() { return ouviu().back() - '0'; }  // of the question heard ("mochila<r>")
  // Plays the question and opens the backpack.
  void abre() {
    ASSERT_TRUE(d.tap("BotaoSom"));
    app.runUntil([this] { return !bloqueado(); }, 3);
    ASSERT_TRUE(d.tap("Mochila"));
    app.advance(1.35);
  }
  std::string certa() { return tela()->Opcoes[static_cast<size_t>(linha())][3]; }
  void responde(bool certo) {
    const bool sim = (certa() == "Sim") == certo;
    ASSERT_TRUE(d.tap(sim ? "BotaoSim" : "BotaoNao"));
  }
};

TEST(Orvi4_3_part5, TheBackpackOpensAfterTheQuestionAndThePanelsSlide) {
  Mochila x;
  ASSERT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  x.d.tap("Mochila");
  x.app.advance(1.5);
  EXPECT_EQ(x.x("PainelEsquerda"), 640.0f) << "no tap before the question";
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_TRUE(x.bloqueado());
  EXPECT_NE(x.ouviu().find("mochila"), std::string::npos);
  const int r = x.linha();
  EXPECT_EQ(x.d.text("BotaoSim"), x.tela()->Opcoes[static_cast<size_t>(r)][0]);
  EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(2 + r), 0.05);
  ASSERT_TRUE(x.d.tap("Mochila"));
  const double t0 = x.app.eng().time() - 0.02;
  EXPECT_FALSE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  EXPECT_TRUE(x.bloqueado());
  x.app.advance(t0 + 1.01 - x.app.eng().time());
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f);
  EXPECT_EQ(x.x("PainelDireita"), 800.0f);
  EXPECT_TRUE(x.bloqueado());
  x.app.advance(t0 + 1.31 - x.app.eng().time());
  EXPECT_FALSE(x.bloqueado()) << "options back 1.3 s after the slide began";
  // A wrong answer keeps the panels open and the question.
  x.responde(false);
  EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(1), 0.05);
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f);
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_EQ(x.linha(), r);
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  // The right answer shows its sentence, then the panels close on the next row.
  x.responde(true);
  const std::string frase = x.tela()->Opcoes[static_cast<size_t>(r)][2];
  EXPECT_EQ(x.d.text(x.tela()->Opcoes[static_cast<size_t>(r)][3] == "Sim" ? "BotaoSim" : "BotaoNao"), frase);
  x.app.runUntil([&] { return x.x("PainelEsquerda") == 640.0f; }, 4);
  EXPECT_EQ(x.x("PainelDireita"), 1340.0f);
  EXPECT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  x.app.runUntil([&] { return !x.bloqueado(); }, 2);
  EXPECT_NE(x.d.text("BotaoSim"), frase);
  EXPECT_EQ(x.tela()->Rodada, 1);
  EXPECT_EQ(h() + e(), 0);
}

TEST(Orvi4_3_part5, ClosingThePanelsAsksForTheQuestionAgain) {
  Mochila x;
  x.abre();
  const int r = x.linha();
  x.d.tap("Mochila");
  x.app.advance(1.35);
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f) << "not before the question is heard again";
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  ASSERT_TRUE(x.d.tap("Mochila")) << "tappable with its picture hidden";
  x.app.advance(1.35);
  EXPECT_EQ(x.x("PainelEsquerda"), 640.0f);
  EXPECT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  EXPECT_FALSE(x.tela()->Mochila->enabled()) << "the question must be heard again";
  EXPECT_EQ(x.d.text("BotaoSim"), x.tela()->Opcoes[static_cast<size_t>(r)][0]);
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_EQ(x.linha(), r) << "the same row";
}

TEST(Orvi4_3_part5, SevenRightWinThreeWrongLose) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "seven right" : "three wrong");
    Mochila x;
    std::set<int> linhas;
    for (int i = 0; i < 7; ++i) {
      x.abre();
      linhas.insert(x.linha());
      const bool certo = ganha || i == 1;  // the losing course: right, wrong, wrong, wrong
      if (!ganha && i > 1) {
        x.responde(false);
        if (i == 3) break;
        x.app.runUntil([&] { return !x.bloqueado(); }, 3);
        ASSERT_TRUE(x.d.tap("Mochila"));  // close, then the same question again
        x.app.advance(1.35);
        continue;
      }
      x.responde(certo);
      if (ganha && i == 6) break;
      x.app.runUntil([&] { return !x.bloqueado(); }, 4);
      if (!certo) {
        ASSERT_TRUE(x.d.tap("Mochila"));
        x.app.advance(1.35);
      }
    }
    if (ganha) {
      EXPECT_EQ(linhas.size(), 7u) << "seven rows asked, the eighth never";
    }
    x.decidido(ganha, "Orvi4_3_part5");
    EXPECT_FALSE(x.d.visible("PainelDireita"));
  }
}

// ------------------------------------------------------------------ Orvi4_3_part6

struct Jarro : Seletor<Orvi4_3_part6> {
  Jarro() : Seletor(&orvik4::telaOrvi4_3_part6, "Orvi4_3_part6") {}
  plat::Vec3 pos() { return app.eng().find("BotaoJarro")->localPosition(); }
};

TEST(Orvi4_3_part6, TheJarPoursInFourFramesThenTheNumbersShow) {
  Jarro x;
  EXPECT_FALSE(x.d.visible("PainelBotoes"));
  const float x0 = x.pos().x;
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  const double t0 = x.app.eng().time() - 0.02;
  for (int i = 0; i < 4; ++i) {
    x.app.advance(t0 + 0.2 * i + 0.01 - x.app.eng().time());
    EXPECT_EQ(x.sprite("BotaoJarro"), "Imagens/orvik4/pote" + std::to_string(i));
    EXPECT_EQ(x.pos().x, x0 + 30.0f * static_cast<float>(i + 1));
    EXPECT_EQ(x.pos().y, 260.0f);
    EXPECT_FALSE(x.bloqueado()) << "no blocker while the jar pours";
  }
  EXPECT_FALSE(x.d.visible("PainelBotoes"));
  x.app.advance(0.2);
  EXPECT_TRUE(x.d.visible("PainelBotoes"));
  EXPECT_FALSE(x.tela()->BotaoJarro->enabled());
}

TEST(Orvi4_3_part6, ThirtyWinsAtOnceThreeOtherNumbersLose) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "30" : "three others");
    Jarro x;
    ASSERT_TRUE(x.d.tap("BotaoJarro"));
    x.app.advance(0.9);
    if (ganha) {
      ASSERT_TRUE(x.d.tap("N30"));
      EXPECT_TRUE(x.d.visible("Circulo"));
    } else {
      for (const char* n : {"N10", "N20"}) {
        ASSERT_TRUE(x.d.tap(n));
        EXPECT_TRUE(x.bloqueado());
        EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(1), 0.05);
      }
      x.tela()->ValidaClique(-30);  // a button passing a negative number: one more wrong
    }
    x.decidido(ganha, "Orvi4_3_part6");
    EXPECT_FALSE(x.tela()->BotaoJarro->go().get<plat::Image>()->enabled());
  }
}

TEST(Orvi4_3_part6, ASecondTapWhilePouringMovesTheJarFurther) {
  Jarro x;
  const float x0 = x.pos().x;
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  x.app.advance(0.3);
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  x.app.advance(1.2);
  EXPECT_EQ(x.pos().x, x0 + 240.0f);
  EXPECT_TRUE(x.d.visible("PainelBotoes"));
  EXPECT_EQ(h() + e(), 0) << "nothing counts";
}

// ------------------------------------------------------------------ Orvi4_5_part6

struct Frases : Seletor<Orvi4_5_part6> {
  Frases() : Seletor(&orvik4::telaOrvi4_5_part6, "Orvi4_5_part6") {}
  // Listens to sentence button i; gives the sentence heard.
  int ouve(int i) {
    EXPECT_TRUE(d.tap("Audio" + std::to_string(i)));
    EXPECT_TRUE(bloqueado());
    app.runUntil([this] { return !bloqueado(); }, 4);
    return ouviu().back() - '0';
  }
  // The option showing `texto`.
  std::string opcao(const std::string& texto) {
    for (int k = 0; k < 12; ++k)
      if (d.text("Opcao" + std::to_string(k)) == texto) return "Opcao" + std::to_string(k);
    ADD_FAILURE() << "no option " << texto;
    return "";
  }
  void escolhe(const std::string& texto) { EXPECT_TRUE(d.tap(opcao(texto))); }
  void constroi(int frase, bool certo) {
    const Orvi4_5_part6* t = tela();
    escolhe(t->PrimeiraParte[static_cast<size_t>(frase)]);
    escolhe(t->SegundaParte[static_cast<size_t>(certo ? frase : (frase + 1) % 6)]);
  }
};

TEST(Orvi4_5_part6, HalvesJoinedWithOneSpaceMakeTheSentence) {
  Frases x;
  EXPECT_FALSE(x.interativo("Opcao0")) << "listen first";
  int i = 0;
  while (x.tela()->OrdemPerguntas[static_cast<size_t>(i)] != 0) ++i;
  EXPECT_EQ(x.ouve(i), 0);
  EXPECT_TRUE(x.interativo("Opcao0"));
  x.escolhe("There is a pan");
  EXPECT_TRUE(x.d.visible("Fundo" + x.opcao("There is a pan").substr(5)));
  x.escolhe("on the table.");
  EXPECT_EQ(x.ouviu(), "acerto");
  EXPECT_EQ(x.tela()->acertos, 1);
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  EXPECT_FALSE(x.interativo("Audio" + std::to_string(i))) << "built right: locked";
  EXPECT_FALSE(x.interativo("Opcao0"));
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(x.d.visible("Fundo" + std::to_string(k)));
  // Two first halves, then a second half: the later first half is compared.
  const int j = (i + 1) % 6;
  const int f = x.ouve(j);
  x.escolhe(x.tela()->PrimeiraParte[static_cast<size_t>((f + 1) % 6)]);
  x.escolhe(x.tela()->PrimeiraParte[static_cast<size_t>(f)]);
  EXPECT_EQ(x.tela()->Cliques, 1);
  x.escolhe(x.tela()->SegundaParte[static_cast<size_t>(f)]);
  EXPECT_EQ(x.tela()->acertos, 2);
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  // Out-of-range ids from the scene are ignored.
  x.tela()->EscolheOpcao(12);
  x.tela()->EscolheAudio(-1);
  EXPECT_FALSE(x.bloqueado());
  EXPECT_EQ(x.tela()->Cliques, 0);
}

TEST(Orvi4_5_part6, SixRightWinTheThirdWrongLoses) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "six right" : "three wrong");
    Frases x;
    for (int i = 0; i < 6; ++i) {
      const bool certo = ganha ? i != 2 : i == 0;  // a wrong one on the way to the win
      x.constroi(x.ouve(i), certo);
      if ((ganha && i == 5) || (!ganha && i == 3)) break;
      x.app.runUntil([&] { return !x.bloqueado(); }, 3);
      if (!certo && ganha) {
        EXPECT_TRUE(x.interativo("Audio" + std::to_string(i))) << "a wrong one may be tried again";
        x.constroi(x.ouve(i), true);
        x.app.runUntil([&] { return !x.bloqueado(); }, 3);
      }
    }
    x.decidido(ganha, "Orvi4_5_part6");
  }
}

}  // namespace
