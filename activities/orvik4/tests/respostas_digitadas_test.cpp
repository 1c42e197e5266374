// The typed-answer screens of challenges 1 and 5, played through the field and the check button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "activities/orvik4/tests/support/telas5.h"
#include "platform/text/text.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;
using orvik4::Orvi4_1_part5;
using orvik4::Orvi4_1_part6;
using orvik4::Orvi4_5_part5;

// ------------------------------------------------------------------ Orvi4_1_part5

struct Objetos : fx::Tela5<Orvi4_1_part5> {
  Objetos() : Tela5(&orvik4::telaOrvi4_1_part5, "Orvi4_1_part5") {}
  // The name of the school object shown, as a child would say it.
  std::string certa() {
    static const std::map<std::string, std::string> nomes{
        {"notebook", "notebook"}, {"eraser", "eraser"},           {"ruler", "ruler"},
        {"pencil", "pencil"},     {"pencil_case", "pencil case"}, {"pen", "pen"}};
    const std::string s = app.eng().find("Figura")->get<plat::Image>()->sprite;
    return nomes.at(s.substr(s.rfind('/') + 1));
  }
  std::string dica() const { return d.text("InputUnderline"); }
  int limite() { return app.eng().find("InputTexto")->get<plat::InputField>()->characterLimit; }
  std::string figura() { return app.eng().find("Figura")->get<plat::Image>()->sprite; }
  // Answers and gives the seconds until the screen takes a press again (blocker down).
  double responde(const std::string& texto) {
    Cena::responde("InputTexto", texto, "BotaoCheck");
    EXPECT_TRUE(bloqueado());
    return ate([this] { return !bloqueado(); });
  }
  void vaiAte(const std::string& resposta) {
    for (int i = 0; i < 6 && certa() != resposta; ++i) responde(certa());
    ASSERT_EQ(certa(), resposta);
  }
};

TEST(Orvi4_1_part5, TheHintLosesAMarkPerCharacterAndTheFieldTakesTheAnswersLength) {
  Objetos x;
  std::set<std::string> vistas;
  for (int q = 0; q < 6; ++q) {
    const std::string r = x.certa();
    vistas.insert(r);
    SCOPED_TRACE(r);
    std::string marcas;
    for (char ch : r) marcas += ch == ' ' ? "  " : "_ ";
    EXPECT_EQ(x.dica(), marcas);
    EXPECT_EQ(x.limite(), static_cast<int>(r.size()));
    if (r == "pencil case") {
      EXPECT_EQ(x.dica(), "_ _ _ _ _ _   _ _ _ _ ") << "6 marks, a blank mark, 4 marks";
      ASSERT_TRUE(x.d.clear("InputTexto"));
      ASSERT_TRUE(x.d.type("InputTexto", "pe"));
      x.app.runFrames(1);
      EXPECT_EQ(x.campo("InputTexto"), "PE");
      EXPECT_EQ(x.dica(), "      _ _ _ _   _ _ _ _ ");
      ASSERT_TRUE(x.d.type("InputTexto", "ncil case and more"));
      x.app.runFrames(1);
      EXPECT_EQ(x.campo("InputTexto"), "PENCIL CASE") << "cut at 11 characters, the space included";
      EXPECT_EQ(x.dica(), std::string(33, ' '));
      ASSERT_TRUE(x.d.tap("BotaoCheck"));
      EXPECT_EQ(x.campo("InputTexto"), "PENCIL CASE .");
      EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), 2.0, 0.05);
    } else if (r == "pen") {
      x.Cena::responde("InputTexto", "pens", "BotaoCheck");
      EXPECT_EQ(x.campo("InputTexto"), "PEN .") << "PEN was right: 3 characters only";
      x.ate([&] { return !x.bloqueado(); });
    } else {
      x.responde(r);
    }
  }
  EXPECT_EQ(vistas.size(), 6u) << "each question once";
  EXPECT_EQ(h(), 1);
}

TEST(Orvi4_1_part5, OddTextIsComparedUpperCasedAndWhole) {
  Objetos x;
  const std::string primeira = x.figura();
  // A very long text is cut at the limit, letters outside ASCII are upper-cased: both just wrong.
  EXPECT_NEAR(x.responde(std::string(5000, 'x')), 2.0, 0.05) << "every feedback waits 2 s";
  EXPECT_EQ(x.campo("InputTexto").size(), static_cast<size_t>(x.limite()));
  ASSERT_TRUE(x.d.clear("InputTexto"));
  ASSERT_TRUE(x.d.type("InputTexto", "ßé"));
  x.app.runFrames(1);
  EXPECT_EQ(x.campo("InputTexto"), "SSÉ");
  ASSERT_TRUE(x.d.tap("BotaoCheck"));
  x.app.advance(2.1);
  EXPECT_EQ(x.tela()->ErrosRodadaGeral, 1) << "two wrongs lose the question";
  EXPECT_NE(x.figura(), primeira);
  // A space in place of the last letter: wrong, though the text fits.
  const std::string r = x.certa();
  if (r.size() < 11) {
    x.responde(r.substr(0, r.size() - 1) + " ");
    EXPECT_EQ(x.tela()->ErrosRodada, 1);
  }
  EXPECT_EQ(h() + e(), 0);
}

struct Curso {
  const char* nome;
  std::vector<std::string> perguntas;  // per question: "r" right, "wr" wrong then right, "ww" lost
  const char* veredito;
};

TEST(Orvi4_1_part5, QuestionsAreSolvedOrLostAndTheScreenDecidedOnce) {
  const std::vector<Curso> cursos{
      {"all right", {"r", "r", "r", "r", "r", "r"}, "acertou"},
      {"two lost", {"ww", "wr", "ww", "r", "wr", "r"}, "acertou"},
      {"third lost question", {"ww", "r", "ww", "ww"}, "errou"},
  };
  for (const Curso& c : cursos) {
    SCOPED_TRACE(c.nome);
    Objetos x;
    for (size_t q = 0; q < c.perguntas.size(); ++q) {
      const bool ultima = q + 1 == c.perguntas.size();
      const std::string figura = x.figura();
      const std::string& p = c.perguntas[q];
      if (p[0] == 'w') {
        EXPECT_NEAR(x.responde("wrong"), 2.0, 0.05);
        EXPECT_EQ(x.figura(), figura);
      }
      x.Cena::responde("InputTexto", p.back() == 'r' ? x.certa() : "wronger", "BotaoCheck");
      const double t0 = x.app.eng().time();
      if (!ultima) {
        EXPECT_GT(x.ate([&] { return !x.bloqueado(); }), 1.9);
        EXPECT_EQ(h() + e(), 0);
        continue;
      }
      // The last answer: its verdict 2 s later, the blocker off; the check does nothing then.
      ASSERT_TRUE(x.app.runUntil([] { return h() + e() == 1; }, 3));
      EXPECT_NEAR(x.app.eng().time() - t0, 2.0, 0.05);
      EXPECT_EQ(std::string(h() == 1 ? "acertou" : "errou"), c.veredito);
      EXPECT_FALSE(x.bloqueado());
      x.Cena::responde("InputTexto", "pen", "BotaoCheck");
      x.d.tap("BotaoCheck");
      EXPECT_FALSE(x.bloqueado()) << "no second feedback";
      EXPECT_TRUE(x.ativo("Orvi4_1_part5"));
      x.app.runUntil([&] { return x.ativo("Proximo"); }, 3);
      EXPECT_NEAR(x.app.eng().time() - t0, 4.0, 0.1);
      EXPECT_FALSE(x.ativo("Orvi4_1_part5"));
      EXPECT_EQ(h() + e(), 1);
    }
  }
}

TEST(Orvi4_1_part5, AFirstWrongAnswerKeepsTheTextOnlyOnTheFirstQuestion) {
  Objetos x;
  x.responde("abc");
  EXPECT_EQ(x.campo("InputTexto"), "ABC") << "nothing has ended yet: the question is not rebuilt";
  x.responde(x.certa());
  x.responde("abc");
  EXPECT_EQ(x.campo("InputTexto"), "") << "from then on every feedback rebuilds the question";
}

// ------------------------------------------------------------------ Orvi4_5_part5

struct Bolhas : fx::Tela5<Orvi4_5_part5> {
  Bolhas() : Tela5(&orvik4::telaOrvi4_5_part5, "Orvi4_5_part5") {}
  int visiveis() const {
    int n = 0;
    for (int i = 0; i < 50; ++i) n += d.visible("Bolha" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  double clip(int i) { return tela()->Sons[static_cast<size_t>(i)].length(); }
};

TEST(Orvi4_5_part5, BubblesComeEveryHalfSecondAndTheCheckWaitsForAllFifty) {
  Bolhas x;
  EXPECT_EQ(x.visiveis(), 1);
  x.app.advance(0.5);
  EXPECT_EQ(x.visiveis(), 2);
  x.app.advance(24.0);
  EXPECT_EQ(x.visiveis(), 50);
  EXPECT_FALSE(x.d.tap("BotaoCheck")) << "covered";
  x.app.advance(0.45);
  EXPECT_TRUE(x.bloqueado());
  x.app.advance(0.1);
  EXPECT_FALSE(x.bloqueado());
  EXPECT_TRUE(x.tela()->Resposta->isFocused());
}

TEST(Orvi4_5_part5, FiftyWinsAtOnceDigitsAreWrongAndTheThirdWrongLoses) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "fifty" : "three wrong");
    Bolhas x;
    x.app.advance(25.1);
    if (!ganha) {
      for (const char* r : {"50", "fifty "}) {
        x.responde("Resposta", r, "BotaoCheck");
        EXPECT_TRUE(x.bloqueado());
        EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(1), 0.05);
        EXPECT_EQ(x.campo("Resposta"), "") << "emptied for the next try";
      }
    }
    x.responde("Resposta", ganha ? "fifty" : "FIFTEEN", "BotaoCheck");
    const double t0 = x.app.eng().time();
    ASSERT_TRUE(x.app.runUntil([] { return h() + e() == 1; }, 5));
    EXPECT_NEAR(x.app.eng().time() - t0, x.clip(ganha ? 0 : 1), 0.05);
    EXPECT_EQ(h(), ganha ? 1 : 0);
    x.app.advance(1.9);
    EXPECT_TRUE(x.bloqueado()) << "the blocker stays up after the verdict";
    EXPECT_FALSE(x.d.tap("BotaoCheck"));
    x.app.advance(0.15);
    EXPECT_TRUE(x.ativo("Proximo"));
    EXPECT_FALSE(x.ativo("Orvi4_5_part5"));
    EXPECT_EQ(h() + e(), 1);
  }
}

// ------------------------------------------------------------------ odd text, on every typed screen

// One try on a typed screen, as a child makes it: what the field shows before the check, the clip
// that answers, and the wait behind the blocker.
struct Tentativa {
  std::string campo;
  std::string ouviu;  // without its folder
  double clip = 0;    // its length
  double espera = 0;  // until the screen takes a press again
};

template <class X>
Tentativa tenta(X& x, const std::string& campo, const std::string& check, const std::string& texto) {
  Tentativa t;
  EXPECT_TRUE(x.d.clear(campo));
  EXPECT_TRUE(x.d.type(campo, texto));
  x.app.runFrames(1);
  t.campo = x.campo(campo);
  EXPECT_TRUE(x.d.tap(check));
  EXPECT_TRUE(x.bloqueado());
  const plat::AudioClip c = x.tela()->Orelha->clip;
  t.ouviu = c.name().substr(c.name().rfind('/') + 1);
  t.clip = c.length();
  t.espera = x.ate([&] { return !x.bloqueado(); });
  EXPECT_EQ(h() + e(), 0) << "a first try decides nothing";
  return t;
}

// The screen up to its first try; `texto` makes the text typed from the answer to the question
// shown (as a child would type it), which lands in `certa`.
Tentativa tentaEm(const std::string& tela, const std::function<std::string(const std::string&)>& texto,
                  std::string& certa) {
  if (tela == "Orvi4_1_part5") {
    Objetos x;
    certa = x.certa();
    return tenta(x, "InputTexto", "BotaoCheck", texto(certa));
  }
  if (tela == "Orvi4_1_part6") {
    fx::Tela5<Orvi4_1_part6> x(&orvik4::telaOrvi4_1_part6, tela);
    EXPECT_TRUE(x.d.tap("BotaoMao"));
    x.app.advance(1.05);
    const Orvi4_1_part6* t = x.tela();
    certa = plat::text::lower(t->RespostasCertas[static_cast<size_t>(t->OrdemDados[static_cast<size_t>(t->Rodada)])]);
    return tenta(x, "Resposta", "Check", texto(certa));
  }
  Bolhas x;
  x.app.advance(25.1);
  certa = "fifty";
  return tenta(x, "Resposta", "BotaoCheck", texto(certa));
}

// A very long text, letters outside ASCII and a trailing space: upper-cased (full case mapping) and
// compared whole, never trimmed; only the field of Orvi4_1_part5 upper-cases as it is typed and cuts
// at the answer's length. Odd text is just a wrong try (the cut trailing space a right one), and the
// feedback waits as for any try.
TEST(TelasDigitadas, OddTextIsComparedUpperCasedAndWhole) {
  plat::testkit::StepCheck::Off off;  // text of thousands of characters on purpose: it spills past its field
  using Texto = std::function<std::string(const std::string&)>;
  const std::string longo(5000, 'x');
  const Texto cincoMil = [&](const std::string&) { return longo; };
  const Texto acentos = [](const std::string&) { return std::string("ßé"); };
  const Texto espaco = [](const std::string& r) { return r + " "; };
  struct Caso {
    std::string tela;
    const char* nome;
    Texto texto;  // typed, from the answer
    Texto campo;  // what the field then shows, from the answer
    bool certo;
  };
  const std::vector<Caso> casos{
      {"Orvi4_1_part5", "5,000 characters cut at the limit", cincoMil,
       [](const std::string& r) { return std::string(r.size(), 'X'); }, false},
      {"Orvi4_1_part5", "ß and é upper-cased", acentos, [](const std::string&) { return std::string("SSÉ"); },
       false},
      {"Orvi4_1_part5", "a trailing space cut at the limit", espaco,
       [](const std::string& r) { return plat::text::upper(r); }, true},
      {"Orvi4_1_part6", "5,000 characters", cincoMil, cincoMil, false},
      {"Orvi4_1_part6", "ß and é", acentos, acentos, false},
      {"Orvi4_1_part6", "a trailing space", espaco, espaco, false},
      {"Orvi4_5_part5", "5,000 characters", cincoMil, cincoMil, false},
      {"Orvi4_5_part5", "ß and é", acentos, acentos, false},
      {"Orvi4_5_part5", "a trailing space", espaco, espaco, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tela + ": " + c.nome);
    std::string certa;
    const Tentativa t = tentaEm(c.tela, c.texto, certa);
    EXPECT_EQ(t.campo, c.campo(certa));
    EXPECT_EQ(t.ouviu != "erro", c.certo) << "heard " << t.ouviu;
    // Every feedback of Orvi4_1_part5 waits 2 s whatever the clip; the others wait for their clip.
    EXPECT_NEAR(t.espera, c.tela == "Orvi4_1_part5" ? 2.0 : t.clip, 0.05);
  }
}

}  // namespace
