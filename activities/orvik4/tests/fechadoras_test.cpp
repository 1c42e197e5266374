// The closing screens of the book-5 challenges of units 1, 3 and 5, played as a child would: the
// prompts, the answers, the one verdict, and the closing step after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik4/tests/support/fechadoras.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

// Clips played (one-shots) since the last `plat::clearAudioLog()`.
std::vector<std::string> tocados() {
  std::vector<std::string> r;
  for (const plat::AudioEvent& a : plat::audioLog())
    if (a.kind == plat::AudioEvent::OneShot) r.push_back(a.clip);
  return r;
}
std::string ultimo() {
  auto t = tocados();
  return t.empty() ? "" : t.back();
}

template <class T>
T* tela(fx::Cena& x, const std::string& nome) {
  plat::GameObject* o = x.app.eng().find(nome);
  return o ? o->get<T>() : nullptr;
}

// ================================================================ this or that

void cenaIsto(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  fx::Simples* depois = fx::proximo(c);
  fx::orvi4_1_part7(c, &depois->go(), true);
}

struct IstoOuAquilo : ::testing::Test {
  fx::Cena x{&cenaIsto, 7, "CHALLENGE_5_1"};
  orvik4::Orvi4_1_part7* t = tela<orvik4::Orvi4_1_part7>(x, "Orvi4_1_part7");

  std::string certa(int botao) const {
    return t->PalavraCerta[static_cast<size_t>(t->OrdemSubstantivos[static_cast<size_t>(botao)])];
  }
  static std::string botaoDe(const std::string& palavra) {
    return palavra == "this" ? "BotaoResposta1" : "BotaoResposta2";
  }
  static std::string outra(const std::string& palavra) { return palavra == "this" ? "that" : "this"; }
  void pergunta(int botao) {
    ASSERT_TRUE(x.d.tap("Audio" + std::to_string(botao)));
    x.app.advance(1.05);
  }
  void responde(const std::string& palavra) {
    ASSERT_TRUE(x.d.tap(botaoDe(palavra)));
    x.app.advance(0.55);
  }
};

TEST_F(IstoOuAquilo, AnswersWaitForAPromptAndARightNounLocksIt) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  plat::clearAudioLog();
  x.d.tap("BotaoResposta1");
  x.d.tap("BotaoResposta2");
  x.app.advance(0.6);
  EXPECT_TRUE(tocados().empty()) << "the answer buttons are shown but take no tap before a prompt";
  EXPECT_EQ(t->ErrosRodada, 0);
  EXPECT_TRUE(x.d.visible("BotaoResposta1"));

  ASSERT_TRUE(x.d.tap("Audio2"));
  const int n = t->OrdemSubstantivos[2];
  EXPECT_EQ(ultimo(), "noun" + std::to_string(n));
  EXPECT_TRUE(x.d.visible("Orvi4_1_part7Bloqueio"));
  EXPECT_FALSE(x.interativo("Audio0"));
  x.app.advance(1.05);
  EXPECT_FALSE(x.d.visible("Orvi4_1_part7Bloqueio"));
  EXPECT_TRUE(x.interativo("Audio0"));

  // A wrong answer: the same prompt stays, and the right one is taken without replaying it.
  responde(outra(certa(2)));
  EXPECT_EQ(ultimo(), "errado");
  EXPECT_EQ(t->ErrosRodada, 1);
  EXPECT_EQ(t->BotaoSelecionado, 2);
  plat::clearAudioLog();
  ASSERT_TRUE(x.d.tap(botaoDe(certa(2))));
  EXPECT_EQ(tocados(), std::vector<std::string>{"certo"});
  const bool isto = certa(2) == "this";
  EXPECT_FALSE(x.d.visible(botaoDe(certa(2)))) << "the chosen side's button hides";
  plat::Image* lado = x.app.eng().find(isto ? "ImagemThis" : "ImagemThat")->get<plat::Image>();
  EXPECT_TRUE(lado->enabled());
  EXPECT_EQ(lado->sprite, "figura" + std::to_string(n));
  EXPECT_FALSE(x.app.eng().find(isto ? "ImagemThat" : "ImagemThis")->get<plat::Image>()->enabled());
  x.app.advance(0.55);
  // Reset: both buttons back, untappable until the next prompt; the answered prompt locked.
  EXPECT_TRUE(x.d.visible("BotaoResposta1"));
  EXPECT_TRUE(x.d.visible("BotaoResposta2"));
  EXPECT_EQ(t->BotaoSelecionado, 100);
  plat::clearAudioLog();
  x.d.tap("BotaoResposta1");
  x.app.advance(0.6);
  EXPECT_TRUE(tocados().empty());
  EXPECT_FALSE(x.interativo("Audio2"));
  EXPECT_TRUE(x.interativo("Audio3"));
  EXPECT_TRUE(lado->enabled());
  EXPECT_EQ(lado->sprite, "figura" + std::to_string(n)) << "the picture stays until its side gets another";
  EXPECT_EQ(h() + e(), 0);
}

TEST_F(IstoOuAquilo, SixRightAnswersWinThenTheClosingStepAndTheHandOver) {
  for (int b = 0; b < 6; ++b) {
    pergunta(b);
    if (b == 1) responde(outra(certa(b)));  // two wrong answers on the way do not lose
    if (b == 3) responde(outra(certa(b)));
    responde(certa(b));
  }
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(x.d.visible("Orvi4_1_part7Bloqueio")) << "no tap is taken before the closing step";
  x.app.advance(1.9);  // the verdict came with the end of the last clip, 0.05 s ago
  EXPECT_FALSE(x.d.visible("painelScore"));
  EXPECT_TRUE(x.ativo("Orvi4_1_part7"));
  x.app.advance(0.1);
  EXPECT_TRUE(x.d.visible("painelScore"));
  EXPECT_EQ(x.d.text("pcent"), "100%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
  EXPECT_TRUE(x.d.visible("congrat"));
  EXPECT_FALSE(x.ativo("Orvi4_1_part7"));
  EXPECT_TRUE(x.ativo("Proximo"));
}

TEST_F(IstoOuAquilo, TheThirdWrongAnswerOfTheScreenLoses) {
  pergunta(0);
  responde(outra(certa(0)));
  responde(certa(0));
  pergunta(4);
  responde(outra(certa(4)));
  EXPECT_EQ(e(), 0);
  ASSERT_TRUE(x.d.tap(botaoDe(outra(certa(4)))));
  x.app.advance(0.55);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Orvi4_1_part7Bloqueio"));
  EXPECT_FALSE(x.d.tap("Audio5")) << "covered until the hand-over";
  x.app.advance(2.0);
  EXPECT_EQ(x.d.text("pcent"), "0%");
  EXPECT_TRUE(x.d.visible("tryagain"));
  EXPECT_TRUE(x.ativo("Proximo"));
  EXPECT_EQ(h() + e(), 1);
}

// ================================================================ verb and noun sentences

void cenaFrases(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  fx::Simples* depois = fx::proximo(c);
  fx::orvi4_3_part7(c, &depois->go(), true);
}

// Plays the sentence screen of a scene as a child would.
struct JogoFrases {
  fx::Cena x;
  orvik4::Orvi4_3_part7* t = nullptr;
  explicit JogoFrases(plat::SceneBuilder cena = &cenaFrases, uint32_t semente = 11)
      : x(std::move(cena), semente, "CHALLENGE_5_3"), t(tela<orvik4::Orvi4_3_part7>(x, "Orvi4_3_part7")) {}

  // The prompt button whose noun row is `linha`.
  int botaoDaLinha(int linha) const {
    for (int i = 0; i < 5; ++i)
      if (t->OrdemSubstantivos[static_cast<size_t>(i)] == linha) return i;
    return -1;
  }
  plat::GameObject* verbo(const std::string& v) const {
    for (const plat::Obj& o : t->BotoesVerbo)
      if (o && o->name() == v) return o.get();
    return nullptr;
  }
  // The noun piece that stands for the word `n` ("my pet"; its object is "my_pet").
  plat::GameObject* substantivo(const std::string& n) const {
    for (const plat::Obj& o : t->BotoesSubstantivo)
      if (auto* d = o ? o->get<orvik4::Drag_Orvi4_3_part7>() : nullptr; d && d->palavraDaPeca() == n) return o.get();
    return nullptr;
  }
  plat::Vec2 em(plat::GameObject* o) const { return x.d.screenPoint(o); }
  // A point over no zone and no piece.
  plat::Vec2 livre() {
    const plat::Vec2 c = em(x.app.eng().find("CanvasDesafio"));
    return {c.x + 800, c.y - 200};
  }
  plat::Vec2 slotVerbo() const { return em(t->LocalTextoVerbo.get()); }
  plat::Vec2 zonaSubstantivo() { return em(x.app.eng().find("Substantivo")); }
  void pergunta(int linha) {
    ASSERT_TRUE(x.d.tap("Audio" + std::to_string(botaoDaLinha(linha))));
    x.app.advance(1.05);
  }
  void solta(plat::GameObject* peca, plat::Vec2 onde) {
    ASSERT_NE(peca, nullptr);
    kit::teste::arrastaPor(x.app, x.d, peca, {onde});
    x.app.runFrames(2);
  }
  // Drops and lets the feedback clip end.
  void poe(plat::GameObject* peca, plat::Vec2 onde, double espera = 0.55) {
    solta(peca, onde);
    x.app.advance(espera);
  }
  std::string textoVerbo() const { return t->LocalTextoVerbo->getInChildren<plat::Text>()->text; }
  std::string textoSubstantivo() const { return t->LocalTextoSubstantivo->get<plat::Text>()->text; }
  bool verbosVisiveis() const {
    for (const plat::Obj& o : t->BotoesVerbo)
      if (!o || !o->get<plat::Image>()->enabled()) return false;
    return true;
  }
  // Completes the sentence of noun row `linha`: its prompt, its verb, `substantivo` (or the row's own noun).
  void frase(int linha, std::string substantivo = "") {
    if (substantivo.empty()) substantivo = t->NomeSubstantivo[static_cast<size_t>(linha)];
    pergunta(linha);
    poe(verbo(t->PalavraCerta[static_cast<size_t>(linha)]), slotVerbo(), 0.1);
    solta(this->substantivo(substantivo), zonaSubstantivo());
    x.app.advance(1.05);
  }
};

struct Frases : ::testing::Test, JogoFrases {};

TEST_F(Frases, VerbsHiddenUntilAPromptThenAWearSentenceTakesEitherNoun) {
  EXPECT_FALSE(verbosVisiveis());
  EXPECT_FALSE(x.d.tap(t->BotoesVerbo[0]->name())) << "a hidden verb takes no press";
  plat::clearAudioLog();
  ASSERT_TRUE(x.d.tap("Audio" + std::to_string(botaoDaLinha(1))));
  EXPECT_EQ(ultimo(), "prompt1");
  EXPECT_EQ(t->LocalTextoVerbo->name(), "wear") << "the slot takes the expected verb's name";
  x.app.advance(1.05);
  EXPECT_TRUE(verbosVisiveis());

  // Noun first: "a uniform" fills the noun slot and hides; the prompts lock.
  plat::GameObject* uniforme = substantivo("a uniform");
  poe(uniforme, zonaSubstantivo(), 0.1);
  EXPECT_FALSE(uniforme->activeSelf());
  EXPECT_EQ(textoSubstantivo(), "a uniform");
  EXPECT_FALSE(x.interativo("Audio" + std::to_string(botaoDaLinha(0))));
  EXPECT_EQ(tocados(), std::vector<std::string>{"prompt1"}) << "one part placed plays nothing";

  // Then the verb: the sentence is complete, its clip follows the noun (6), the verbs come back.
  plat::GameObject* wear = verbo("wear");
  poe(wear, slotVerbo(), 0.1);
  EXPECT_EQ(textoVerbo(), "wear");
  EXPECT_EQ(ultimo(), "frase6");
  EXPECT_EQ(t->AcertosRodadaGeral, 1);
  x.app.advance(1.0);
  EXPECT_TRUE(verbosVisiveis());
  EXPECT_EQ(textoVerbo(), "");
  EXPECT_FALSE(x.interativo("Audio" + std::to_string(botaoDaLinha(1)))) << "a completed prompt stays locked";
  EXPECT_TRUE(x.interativo("Audio" + std::to_string(botaoDaLinha(4))));

  // The other "wear" prompt takes "a hat" (clip 3), verb first this time.
  pergunta(4);
  poe(verbo("wear"), slotVerbo(), 0.1);
  poe(substantivo("a hat"), zonaSubstantivo(), 0.1);
  EXPECT_EQ(ultimo(), "frase3");
  EXPECT_EQ(t->AcertosRodadaGeral, 2);
  EXPECT_EQ(h() + e(), 0);
}

TEST_F(Frases, WrongDropsSecondNounsAndDropsWithNoSentenceOpen) {
  plat::GameObject* pet = substantivo("my pet");
  const plat::Vec3 casa = pet->position();
  // Before any prompt a noun goes home unjudged, silent.
  plat::clearAudioLog();
  poe(pet, zonaSubstantivo());
  EXPECT_TRUE(pet->activeSelf());
  EXPECT_EQ(pet->position(), casa);
  EXPECT_EQ(t->ErrosRodada, 0);
  EXPECT_TRUE(tocados().empty());
  EXPECT_TRUE(x.interativo("Audio0"));

  // "eat": a noun on the verb slot is wrong, it goes home with clip 1.
  pergunta(2);
  plat::clearAudioLog();
  solta(substantivo("fries"), slotVerbo());
  EXPECT_EQ(ultimo(), "errado");
  EXPECT_EQ(t->ErrosRodada, 1);
  x.app.advance(0.55);
  // A release over no zone only returns.
  plat::GameObject* beans = substantivo("beans");
  const plat::Vec3 casaBeans = beans->position();
  poe(beans, livre());
  EXPECT_EQ(beans->position(), casaBeans);
  EXPECT_EQ(t->ErrosRodada, 1);
  // One noun is placed; a second one is a wrong drop, even one the row accepts.
  poe(substantivo("fries"), zonaSubstantivo());
  EXPECT_EQ(t->AcertosRodada, 1);
  plat::clearAudioLog();
  solta(beans, zonaSubstantivo());
  EXPECT_EQ(ultimo(), "errado");
  EXPECT_EQ(t->ErrosRodada, 2);
  EXPECT_TRUE(beans->activeSelf());
  EXPECT_EQ(textoSubstantivo(), "fries");
  x.app.advance(0.55);
  // The wrong drop unlocked the open prompts; the sentence still completes with its verb.
  EXPECT_TRUE(x.interativo("Audio" + std::to_string(botaoDaLinha(0))));
  poe(verbo("eat"), slotVerbo(), 0.1);
  EXPECT_EQ(ultimo(), "frase4");
  EXPECT_EQ(t->AcertosRodadaGeral, 1);
  x.app.advance(1.0);
  // The third wrong drop loses with the blockers up.
  pergunta(0);
  solta(verbo("eat"), slotVerbo());
  x.app.advance(0.55);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Orvi4_3_part7Bloqueio"));
  EXPECT_TRUE(x.d.visible("BloqueioBaixo"));
  x.app.advance(2.0);
  EXPECT_EQ(x.d.text("pcent"), "0%");
  EXPECT_TRUE(x.ativo("Proximo"));
  EXPECT_EQ(h() + e(), 1);
}

TEST_F(Frases, APartPlacedForOnePromptNeverCountsForAnother) {
  // "see" prompt: its only noun placed, then a wrong drop, then another prompt.
  pergunta(0);
  plat::GameObject* pet = substantivo("my pet");
  poe(pet, zonaSubstantivo(), 0.1);
  ASSERT_FALSE(pet->activeSelf());
  poe(verbo("wear"), slotVerbo());
  ASSERT_EQ(t->ErrosRodada, 1);
  pergunta(2);  // "eat"
  EXPECT_TRUE(pet->activeSelf()) << "the noun goes back for the new sentence";
  EXPECT_EQ(textoSubstantivo(), "");
  EXPECT_EQ(t->AcertosRodada, 0);
  // The "eat" sentence needs its own two parts.
  poe(verbo("eat"), slotVerbo(), 0.1);
  EXPECT_EQ(t->AcertosRodadaGeral, 0);
  poe(substantivo("beans"), zonaSubstantivo(), 1.1);
  EXPECT_EQ(t->AcertosRodadaGeral, 1);
  // And "see" is still completable with "my pet".
  pergunta(0);
  poe(pet, zonaSubstantivo(), 0.1);
  poe(verbo("see"), slotVerbo(), 1.1);
  EXPECT_EQ(t->AcertosRodadaGeral, 2);
}

TEST_F(Frases, TheRightVerbCountsOverAnyColliderButTheNounZone) {
  pergunta(2);  // "eat"
  // Let go over another verb piece: right, and the slot shows that piece's name.
  plat::GameObject* eat = verbo("eat");
  plat::GameObject* outro = verbo("see");
  poe(eat, em(outro), 0.1);
  EXPECT_EQ(t->AcertosRodada, 1);
  EXPECT_EQ(textoVerbo(), "see");
  EXPECT_FALSE(eat->get<plat::Image>()->enabled()) << "it stays where it was let go, invisible";
  // A verb on the noun zone is a wrong drop.
  poe(verbo("wear"), zonaSubstantivo());
  EXPECT_EQ(t->ErrosRodada, 1);
  EXPECT_EQ(t->AcertosRodada, 1);
}

TEST_F(Frases, TheFifthSentenceWinsWithTheWinClip) {
  const char* nouns[5] = {"my pet", "a hat", "fries", "beans", "a uniform"};
  for (int linha = 0; linha < 5; ++linha) {
    plat::clearAudioLog();
    frase(linha, nouns[linha]);
  }
  EXPECT_EQ(tocados(), (std::vector<std::string>{"prompt4", "frase6", "vitoria"}));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_FALSE(x.d.visible("PainelFrase"));
  EXPECT_FALSE(x.d.visible("Orvi4_3_part7Bloqueio")) << "nothing is left to drag or tap";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(x.interativo("Audio" + std::to_string(i)));
  x.app.advance(2.0);
  EXPECT_EQ(x.d.text("pcent"), "100%");
  EXPECT_TRUE(x.ativo("Proximo"));
  EXPECT_EQ(h() + e(), 1);
}

// ================================================================ type the activity

void cenaDigita(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  fx::orvi4_5_part7(c, true);
}

struct JogoDigita {
  fx::Cena x{&cenaDigita, 5, "CHALLENGE_5_5"};
  orvik4::Orvi4_5_part7* t = tela<orvik4::Orvi4_5_part7>(x, "Orvi4_5_part7");

  std::string esperado() const {
    return t->RespostasCertas[static_cast<size_t>(t->OrdemRespostas[static_cast<size_t>(t->Rodada)])];
  }
  void confere(const std::string& texto, int campo = 1) {
    const std::string c = "Input" + std::to_string(campo);
    ASSERT_TRUE(x.d.tap("Escolhe" + std::to_string(campo)));
    ASSERT_TRUE(x.d.clear(c));
    ASSERT_TRUE(x.d.type(c, texto));
    ASSERT_TRUE(x.d.tap("Confere"));
    x.app.advance(0.55);
  }
  void ganha() { confere(esperado()); }
  void perde() {
    confere("nope");
    confere("nope");
  }
};

struct Digita : ::testing::Test, JogoDigita {};

TEST_F(Digita, TheTextIsComparedExactly) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  // Put "dive" in round 0 so the case and space variants are tried on it.
  auto it = std::find(t->OrdemRespostas.begin(), t->OrdemRespostas.end(), 1);
  std::iter_swap(t->OrdemRespostas.begin(), it);
  confere("dive ");
  EXPECT_EQ(t->ErrosRodada, 1);
  confere("Dive");
  EXPECT_EQ(t->erros, 1) << "a second wrong try loses the round";
  EXPECT_EQ(t->Rodada, 1);
  t->OrdemRespostas[1] = 1;
  ASSERT_TRUE(x.d.type("Input1", "dive"));
  ASSERT_TRUE(x.d.tap("Confere"));
  EXPECT_EQ(t->acertos, 1);
  EXPECT_EQ(x.campo("Input1"), "dive.");
  EXPECT_EQ(ultimo(), "certo");
}

}  // namespace

namespace {

TEST_F(Digita, WithNoFieldPickedTheSecondFieldIsRead) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  ASSERT_TRUE(x.d.type("Input1", esperado()));
  ASSERT_TRUE(x.d.tap("Confere"));
  EXPECT_EQ(t->ErrosRodada, 1) << "the first field was not picked";
  x.app.advance(0.55);
  ASSERT_TRUE(x.d.type("Input2", esperado()));
  ASSERT_TRUE(x.d.tap("Confere"));
  EXPECT_EQ(t->acertos, 1);
  // Picking a field covers the other one until the next round.
  x.app.advance(0.55);
  ASSERT_TRUE(x.d.tap("Escolhe1"));
  EXPECT_FALSE(x.d.type("Input2", "x")) << "covered";
  EXPECT_TRUE(x.d.type("Input1", "x"));
}

// Rounds won (g) or lost (p, two wrong tries) in order, until the screen ends.
struct Partida {
  const char* rodadas;
  int jogadas;  // rounds played when the screen ends
  bool ganha;
};

TEST(DigitaAte, TheThirdLostRoundEndsWithErrouWhateverTheRound) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  for (Partida p : {Partida{"pppggg", 3, false}, Partida{"gggppp", 6, false}, Partida{"pgpgpg", 5, false},
                    Partida{"ggpgpp", 6, false}, Partida{"ggggpp", 6, true}, Partida{"gggggg", 6, true}}) {
    SCOPED_TRACE(p.rodadas);
    JogoDigita x;
    for (int r = 0; r < p.jogadas; ++r) {
      ASSERT_EQ(h() + e(), 0) << "round " << r;
      if (p.rodadas[r] == 'g')
        x.ganha();
      else
        x.perde();
    }
    EXPECT_EQ(h(), p.ganha ? 1 : 0);
    EXPECT_EQ(e(), p.ganha ? 0 : 1);
    EXPECT_EQ(x.t->Rodada, p.jogadas);
    // Picture, title and back go at once; the closing step comes 1 s after the verdict.
    EXPECT_FALSE(x.x.d.visible("FundoImagem"));
    EXPECT_FALSE(x.x.d.visible("Titulo"));
    EXPECT_FALSE(x.x.d.visible("Voltar"));
    EXPECT_FALSE(x.x.d.visible("painelScore"));
    EXPECT_FALSE(x.x.d.visible("Orvi4_5_part7Bloqueio")) << "lowered right after the verdict";
    x.x.app.advance(1.0);
    EXPECT_TRUE(x.x.d.visible("painelScore"));
    EXPECT_EQ(x.x.d.visible("congrat"), p.ganha);
    EXPECT_TRUE(x.x.ativo("Orvi4_5_part7")) << "stays under the score panel";
  }
}

TEST_F(Digita, ACheckAfterTheEndDoesNothing) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  for (int r = 0; r < 3; ++r) perde();
  ASSERT_EQ(e(), 1);
  plat::clearAudioLog();
  const int rodada = t->Rodada;
  // The fields and the check button are still there under the panel-to-be.
  ASSERT_TRUE(x.d.type("Input1", "dive"));
  ASSERT_TRUE(x.d.tap("Confere"));
  x.app.advance(0.6);
  ASSERT_TRUE(x.d.tap("Confere"));
  x.app.advance(1.0);
  EXPECT_TRUE(tocados().empty());
  EXPECT_EQ(t->Rodada, rodada);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(x.d.text("pcent"), "0%");
}

TEST_F(Digita, FiveThousandTypedCharactersAreAWrongTry) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test and odd input on purpose, not a shipped screen
  const std::string longo(5000, 'a');
  confere(longo);
  EXPECT_EQ(t->ErrosRodada, 1);
  EXPECT_EQ(x.campo("Input1"), longo) << "compared as typed";
  confere(esperado() + longo);
  EXPECT_EQ(t->erros, 1);
}

// ================================================================ bad input

TEST_F(IstoOuAquilo, APromptOrAClipOutsideTheListsPlaysNothing) {
  plat::clearLog();
  t->ClicaNoBotaoAudio(6);
  t->ClicaNoBotaoAudio(-1);
  x.app.advance(0.1);
  EXPECT_EQ(t->BotaoSelecionado, 0);
  EXPECT_TRUE(plat::logContains("no prompt 6"));
  // A list of clips shorter than the screen asks for: the clip is skipped, the game goes on.
  t->Sons.resize(6);
  pergunta(0);
  plat::clearAudioLog();
  plat::clearLog();
  ASSERT_TRUE(x.d.tap(botaoDe(certa(0))));
  x.app.advance(0.1);
  EXPECT_TRUE(tocados().empty());
  EXPECT_TRUE(plat::logContains("has no clip 6"));
  EXPECT_FALSE(x.d.visible("Orvi4_1_part7Bloqueio"));
  EXPECT_FALSE(x.interativo("Audio0"));
  EXPECT_EQ(t->AcertosRodada, 1);
}

TEST_F(Frases, UntaggedPiecesMissingClipsAndAPieceWithoutItsScreen) {
  // Tags are not read: a noun piece whose tag was lost is judged by its name.
  plat::GameObject* pet = substantivo("my pet");
  pet->setTag("");
  // Prompt clips missing from Sons: nothing plays, the verbs still come up.
  t->Sons.resize(7);
  plat::clearLog();
  plat::clearAudioLog();
  ASSERT_TRUE(x.d.tap("Audio" + std::to_string(botaoDaLinha(0))));
  x.app.advance(0.1);
  EXPECT_TRUE(plat::logContains("has no clip 7"));
  EXPECT_TRUE(tocados().empty());
  EXPECT_TRUE(verbosVisiveis());
  poe(pet, zonaSubstantivo(), 0.1);
  EXPECT_FALSE(pet->activeSelf());
  EXPECT_EQ(textoSubstantivo(), "my pet");
  // A piece the scene left without its screen goes home unjudged.
  plat::GameObject* see = verbo("see");
  see->get<orvik4::Drag_Orvi4_3_part7>()->ScriptOrvi4_3_part7 = {};
  const plat::Vec3 casa = see->position();
  plat::clearLog();
  poe(see, slotVerbo(), 0.1);
  EXPECT_EQ(see->position(), casa);
  EXPECT_TRUE(plat::logContains("no screen to judge it"));
  EXPECT_EQ(t->AcertosRodada, 1);
  EXPECT_EQ(t->ErrosRodada, 0);
}

// ================================================================ a unit-3 chain

// Parts 1 to 4 (the first the opener), then the sentence closer, then "Depois".
void cadeia3(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  std::vector<fx::Simples*> partes;
  for (int i = 1; i <= 4; ++i) partes.push_back(fx::simples(c, "part" + std::to_string(i), i == 1));
  fx::Simples* depois = fx::simples(c, "Depois");
  orvik4::Orvi4_3_part7* fim = fx::orvi4_3_part7(c, &depois->go());
  for (size_t i = 0; i + 1 < partes.size(); ++i) partes[i]->proximo = &partes[i + 1]->go();
  partes.back()->proximo = &fim->go();
  partes.front()->go().setActive(true);
}

TEST(Cadeia3, PartTwoLostTheRestWonGivesEightyPercentAndOneReport) {
  plat::prefs().setInt("errosCalc", 4);
  JogoFrases j(&cadeia3, 3);
  EXPECT_EQ(h() + e(), 0) << "the opener zeroes what an earlier chain left";
  for (int i = 1; i <= 4; ++i) {
    const std::string p = "part" + std::to_string(i);
    ASSERT_TRUE(j.x.d.tap(p + (i == 2 ? "Perde" : "Ganha"))) << p;
    j.x.app.advance(0.6);
  }
  j.t = tela<orvik4::Orvi4_3_part7>(j.x, "Orvi4_3_part7");
  ASSERT_NE(j.t, nullptr);
  j.x.app.runFrames(2);
  plat::clearLog();
  for (int linha = 0; linha < 5; ++linha) {
    j.frase(linha);
    if (linha < 4) {
      ASSERT_EQ(j.t->AcertosRodadaGeral, linha + 1) << linha;
    }
  }
  EXPECT_EQ(h(), 4);
  EXPECT_EQ(e(), 1);
  j.x.app.advance(2.0);
  EXPECT_EQ(j.x.d.text("pcent"), "80%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_TRUE(j.x.d.visible("congrat"));
  EXPECT_TRUE(j.x.ativo("Depois"));
  EXPECT_FALSE(j.x.ativo("Orvi4_3_part7"));
  EXPECT_EQ(fx::chamadasDeConclusao(), 1) << "one completion call";
}

}  // namespace
