// Book 5's challenges as a child sees and hears them, on the shipped scenes opened as from the
// menu and played screen by screen: the machine shows what it makes, the dice board shows its dice
// and cards and never the answer, the score panel covers the board, listen buttons are
// loudspeakers that say what the screen shows, a control that is switched off looks switched off,
// a found pair is marked, the order screen shows what to order and the sentence completed takes
// the place of the gapped one. Over every screen of the book: no two pieces, targets or pairs of one
// screen show the same word or picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/orvik4/aparencia.h"
#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/escolhas.h"
#include "activities/orvik4/ordem.h"
#include "activities/orvik4/refeitas.h"
#include "activities/orvik4/tabuleiro.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/front/shot.h"
#include "app/tests/support/sobre_menu.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;

struct Desafio {
  plat::TestApp app;
  plat::Driver d{app};
  std::string tela;
  std::string canvas = "CanvasDesafio";  // the challenges 1, 3 and 5 draw on "Canvas"

  explicit Desafio(const std::string& cena) {
    (void)testes::kSemTela;
    plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
    app::registerAll();
    testes::alunaNoLivro(5);
    plat::Prefs& p = plat::prefs();
    p.setString("CenaChamada", cena);
    app.load(cena);
    app.runFrames(3);
  }
  ~Desafio() { plat::Registry::clear(); }

  std::string p(const std::string& n) const { return canvas + "/" + tela + "/" + n; }
  plat::GameObject* o(const std::string& n) const { return d.find(p(n)); }
  plat::Rect r(const std::string& n) const {
    plat::GameObject* x = o(n);
    return x ? x->worldRect() : plat::Rect{};
  }
  void toca(const std::string& n, double espera = 0.1) {
    auto res = d.tap(p(n));
    ASSERT_TRUE(res) << tela << ": " << n << ": " << res.error;
    app.advance(espera);
  }
  void arrasta(const std::string& de, const std::string& para, double espera) {
    auto res = d.drag(p(de), p(para));
    ASSERT_TRUE(res) << tela << ": " << de << " -> " << para << ": " << res.error;
    app.advance(espera);
  }
  void escreve(const std::string& campo, const std::string& texto) {
    ASSERT_TRUE(d.clear(p(campo)));
    ASSERT_TRUE(d.type(p(campo), texto));
  }
  bool mostra(const std::string& n) const {
    plat::GameObject* x = o(n);
    return x && x->activeInHierarchy();
  }
  // The texts shown under the screen (active texts and fields).
  std::vector<std::string> textos() const {
    std::vector<std::string> v;
    if (plat::GameObject* t = d.find(canvas + "/" + tela))
      t->visit([&](plat::GameObject& x) {
        if (auto* tx = x.get<plat::Text>(); tx && tx->isActiveAndEnabled() && !tx->text.empty()) v.push_back(tx->text);
      }, false);
    return v;
  }
};

// Whether `clip` started to sound since the log was cleared.
bool tocou(const std::string& clip) { return testes::vezesTocado(clip) > 0; }

std::string maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Screens 1 to 3 of challenge 4 lost, three wrong drops each.
void perdeArrastes(Desafio& x) {
  for (const char* t : {"Game2_part1", "Game2_part2", "Game2_part3"}) {
    x.tela = t;
    for (int k = 0; k < 3; ++k) x.arrasta("Pecas/1", "Zonas/2", 1.4);
  }
  x.app.advance(1.0);
}

// ------------------------------------------------------------------ challenge 4

TEST(Livro5, ChallengeFoursMachineShowsTheRobotItMakesAndSaysIt) {
  Desafio x("CHALLENGE_5_4");
  perdeArrastes(x);
  x.tela = "Game2_part4";
  ASSERT_TRUE(x.mostra("maquina"));
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(tk::showsPicture(f, x.r("maquina"))) << "the machine is drawn";
  for (const std::string& t : x.textos()) EXPECT_EQ(t.find("Machine"), std::string::npos) << t;
  const plat::Image* m = x.o("maquina")->get<plat::Image>();
  EXPECT_EQ(m->sprite, "Imagens/orvik4/maquina");
  plat::clearAudioLog();
  x.toca("maquina");
  EXPECT_TRUE(tocou("Sons/orvik3/robot")) << "the machine says what it makes";
  x.escreve("resposta", "robot");
  const int antes = plat::prefs().getInt("acertosCalc");
  x.toca("btCheck", 2.5);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), antes + 1);
}

// Loudspeakers, not words; the sentence buttons of the word screen look switched off while the
// sentence heard is being placed.
TEST(Livro5, ChallengeFoursListenButtonsAreLoudspeakersThatLookOffWhenOff) {
  Desafio x("CHALLENGE_5_4");
  perdeArrastes(x);
  x.tela = "Game2_part4";
  x.toca("maquina");
  x.escreve("resposta", "robot");
  x.toca("btCheck", 4.5);
  x.tela = "Game2_part6";
  ASSERT_TRUE(x.mostra("audio1"));
  tk::Drawn f = tk::draw();
  for (int n = 1; n <= 5; ++n) {
    const std::string a = "audio" + std::to_string(n);
    EXPECT_TRUE(tk::showsPicture(f, x.r(a))) << a;
    EXPECT_EQ(x.d.text(x.p(a)), "") << a << " shows words";
  }
  for (int k = 0; k < 3; ++k) x.arrasta("img1", "acerto2", 1.4);
  x.app.advance(1.0);
  x.tela = "Game2_part7";
  ASSERT_TRUE(x.mostra("audio1"));
  const tk::Drawn antes = tk::draw();
  EXPECT_TRUE(tk::showsPicture(antes, x.r("audio2"))) << "a loudspeaker";
  EXPECT_EQ(x.d.text(x.p("audio2")), "");
  x.toca("audio1", 0.2);
  ASSERT_TRUE(x.mostra("blockAudios"));
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, x.r("audio2"), 0.2)) << "switched off, it looks it: "
                                                               << tk::describe(antes, depois, x.r("audio2"));
  EXPECT_TRUE(tk::showsPicture(depois, x.r("audio2"))) << "still a loudspeaker, greyed";
}

// The board: the die shown is a die of its colour, the cards are cards, the exercise shows its
// picture and says its word but never writes the answer; after the closing step the score panel
// lies over the board.
TEST(Livro5, ChallengeFoursDiceBoardShowsDiceCardsAndPicturesNotTheAnswer) {
  Desafio x("CHALLENGE_5_4");
  perdeArrastes(x);
  x.tela = "Game2_part4";
  x.toca("maquina");
  for (int k = 0; k < 3; ++k) {
    x.escreve("resposta", "no");
    x.toca("btCheck", 2.2);
  }
  x.app.advance(2.5);
  x.tela = "Game2_part6";
  for (int k = 0; k < 3; ++k) x.arrasta("img1", "acerto2", 1.4);
  x.app.advance(1.0);
  x.tela = "Game2_part7";
  for (const engine::ItemConteudo& w : engine::conteudo().atividade(5, 4, "CHA_ORVI_4_4_7").palavras)
    x.arrasta("Pecas/" + w.texto, "Zonas/" + w.texto, 1.2);
  x.app.advance(1.5);
  x.tela = "Game2_part5";
  std::string dado;
  for (const char* n : {"dadoVermelho", "dadoAzul", "dadoAmarelo"})
    if (x.mostra(n)) dado = n;
  ASSERT_FALSE(dado.empty()) << "the board shows a die";
  plat::GameObject* compara = x.d.find("comparaTexto");
  ASSERT_NE(compara, nullptr);
  const std::string resposta = compara->get<orvik4::TextoCompara>()->textoCompara;
  ASSERT_FALSE(resposta.empty());
  for (const std::string& t : x.textos()) EXPECT_EQ(maiusculas(t).find(resposta), std::string::npos) << "\"" << t << "\" gives the answer";
  plat::GameObject* exercicio = compara->parent();
  const std::string ex = exercicio->name() + "/";
  tk::Drawn f = tk::draw();
  EXPECT_TRUE(tk::showsPicture(f, x.r(dado))) << dado;
  EXPECT_EQ(x.d.text(x.p(dado)), "") << dado;
  for (const char* c : {"1", "2", "3"}) {
    EXPECT_TRUE(tk::showsPicture(f, x.r(ex + c))) << "card " << c;
    EXPECT_EQ(x.d.text(x.p(ex + c)), "") << "card " << c;
  }
  EXPECT_TRUE(tk::showsPicture(f, x.r(ex + "figura"))) << "the exercise's picture";
  plat::clearAudioLog();
  x.toca(ex + "ouvir");
  bool disse = false;
  for (const engine::ItemConteudo& w : engine::conteudo().atividade(5, 4, "CHA_ORVI4_4_5").palavras)
    if (w.texto == resposta) disse = tocou(w.clip);
  EXPECT_TRUE(disse) << "the loudspeaker says " << resposta;
  // Rolled: the cards are uncovered.
  x.toca(dado);
  const tk::Drawn rolado = tk::draw();
  EXPECT_TRUE(tk::changed(f, rolado, x.r(ex + "1"), 0.2)) << "the cover over the cards goes";
  // Three wrong cards: the closing step; its panel lies over the board.
  const int certo = dado == "dadoVermelho" ? 1 : dado == "dadoAzul" ? 2 : 3;
  for (int k = 0; k < 3; ++k) {
    x.toca(ex + std::to_string(certo % 3 + 1), 1.4);
  }
  ASSERT_TRUE(x.d.visible("painelScore"));
  const tk::Drawn fim = tk::draw();
  plat::GameObject* painel = x.d.find("painelScore");
  const plat::Rect rp = painel->worldRect();
  plat::Rect rc = x.r(ex + "2");
  const bool dentro = rc.x >= rp.x && rc.y >= rp.y && rc.x + rc.w <= rp.x + rp.w && rc.y + rc.h <= rp.y + rp.h;
  EXPECT_TRUE(dentro) << "the panel covers the cards";
  EXPECT_TRUE(tk::changed(rolado, fim, rc, 0.5)) << "the card is hidden under the panel: " << tk::describe(rolado, fim, rc);
  ASSERT_TRUE(x.d.tap("BtnVoltar"));
}

// ------------------------------------------------------------------ challenge 2

// Screens 1 to 4 of challenge 2 lost: three wrong words, three wrong answers each.
void perdeAteAsLinhas(Desafio& x) {
  for (const char* t : {"Game2_part1", "Game2_part2", "Game2_part3"}) {
    x.tela = t;
    for (int k = 0; k < 3; ++k) x.arrasta("Peca2", "Lacuna", 1.0);
    x.app.advance(2.5);
  }
  x.tela = "Game2_part4";
  x.toca("mao", 1.5);
  for (int k = 0; k < 3; ++k) {
    x.escreve("resposta", "ten");
    x.toca("btCheck", 1.5);
  }
  x.app.advance(2.5);
  x.tela = "Game2_part5";
}

// Screens 1 to 5 of challenge 2 lost.
void perdeAteAsMaos(Desafio& x) {
  perdeAteAsLinhas(x);
  for (int k = 0; k < 3; ++k) {
    x.escreve("linha0/campo0", "no");
    x.toca("btCheck", 1.5);
  }
  x.app.advance(1.5);
}

// The sentence screens: the loudspeaker says the sentence of the screen, and once the right word
// is in, one line shows the sentence completed (not the gapped one beside it).
TEST(Livro5, ChallengeTwosSentenceScreensSayTheirSentenceAndShowItOnceCompleted) {
  Desafio x("CHALLENGE_5_2");
  const char* const telas[] = {"Game2_part1", "Game2_part2", "Game2_part3"};
  const char* const classes[] = {"Cha_orvi4_2_part1", "Cha_orvi4_2_part2", "Cha_orvi4_2_part3"};
  const char* const frases[] = {"Look! This is my bike and that's my scooter.", "I like pizza",
                                "That's my backpack and that is my favorite book."};
  for (int i = 0; i < 3; ++i) {
    x.tela = telas[i];
    const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 2, classes[i]);
    ASSERT_FALSE(a.frases.empty());
    ASSERT_TRUE(x.mostra("Prompt1")) << x.tela;
    EXPECT_FALSE(x.mostra("Prompt2")) << x.tela << ": one sentence, one loudspeaker";
    const tk::Drawn f = tk::draw();
    EXPECT_TRUE(tk::showsPicture(f, x.r("Prompt1"))) << x.tela;
    EXPECT_EQ(x.d.text(x.p("Prompt1")), "") << x.tela;
    plat::clearAudioLog();
    x.toca("Prompt1", 0.2);
    EXPECT_TRUE(tocou(a.frases.front().clip)) << x.tela;
    EXPECT_FALSE(tocou("Sons/sample/frase1")) << x.tela;
    std::string dito = engine::conteudo().textoDoClip(a.frases.front().clip);
    std::string mostrado = frases[i];
    dito.erase(std::remove(dito.begin(), dito.end(), '.'), dito.end());
    mostrado.erase(std::remove(mostrado.begin(), mostrado.end(), '.'), mostrado.end());
    EXPECT_EQ(dito, mostrado) << x.tela << ": the clip says the sentence shown";
    x.app.advance(5);
    x.arrasta("Peca1", "Lacuna", 0.5);
    std::vector<std::string> linhas;
    for (const std::string& t : x.textos())
      if (t.find("my") != std::string::npos || t.find("like") != std::string::npos) linhas.push_back(t);
    ASSERT_EQ(linhas.size(), 1u) << x.tela << ": " << (linhas.empty() ? "" : linhas.front() + " | " + linhas.back());
    EXPECT_EQ(linhas.front(), frases[i]);
    x.app.advance(2.5);
  }
}

// The writing rows: each row's loudspeaker (a picture, no number) says the table's word of the
// row, never a sample clip; the word written, the row's sentence follows.
TEST(Livro5, ChallengeTwosRowsSayTheTablesWordsAndThenTheirSentences) {
  Desafio x("CHALLENGE_5_2");
  perdeAteAsLinhas(x);
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 2, "Cha_orvi4_2_part5");
  ASSERT_EQ(a.palavras.size(), 6u);
  ASSERT_EQ(a.frases.size(), 6u);
  for (size_t i = 0; i < a.palavras.size(); ++i) {
    const std::string n = std::to_string(i), som = "linha" + n + "/som" + n, campo = "linha" + n + "/campo" + n;
    const engine::ItemConteudo& w = a.palavras[i];
    ASSERT_TRUE(x.mostra(som)) << w.texto;
    const tk::Drawn f = tk::draw();
    EXPECT_TRUE(tk::showsPicture(f, x.r(som))) << som << " is a loudspeaker";
    EXPECT_EQ(x.d.text(x.p(som)), "") << som;
    plat::clearAudioLog();
    x.toca(som, 0.2);
    EXPECT_TRUE(tocou(w.clip)) << "row " << n << " says " << w.texto;
    EXPECT_EQ(maiusculas(engine::conteudo().textoDoClip(w.clip)), w.texto + ".") << "the clip says the word";
    for (const plat::AudioEvent& e : plat::audioLog()) EXPECT_NE(e.clip.rfind("Sons/sample/", 0), 0u) << e.clip;
    x.app.advance(2.0);
    x.escreve(campo, w.texto);
    plat::clearAudioLog();
    x.toca("btCheck", 0.2);
    EXPECT_TRUE(tocou(a.frases[i].clip)) << "row " << n << "'s sentence";
    EXPECT_NE(maiusculas(engine::conteudo().textoDoClip(a.frases[i].clip)).find(w.texto), std::string::npos);
    ASSERT_TRUE(x.app.runUntil([&] { return !x.mostra("Game2_part5Espera") || !x.mostra(som); }, 5));
    x.app.advance(0.3);
  }
}

// The hands are pictures with their words; the hand picked looks switched off; "It's a" only goes
// with one thing that takes "a"; the loudspeaker says the round's sentence.
TEST(Livro5, ChallengeTwosHandsArePicturesLookOffWhenOffAndTheRoundIsHeard) {
  Desafio x("CHALLENGE_5_2");
  perdeAteAsMaos(x);
  x.tela = "Game2_part6";
  ASSERT_TRUE(x.mostra("maoEsq"));
  const tk::Drawn antes = tk::draw();
  EXPECT_TRUE(tk::showsPicture(antes, x.r("maoEsq")));
  EXPECT_TRUE(tk::showsPicture(antes, x.r("maoDir")));
  x.toca("maoEsq", 0.2);
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, x.r("maoEsq"), 0.2)) << "the left hand, switched off, looks it";
  EXPECT_FALSE(tk::changed(antes, depois, x.r("maoDir"), 0.05)) << "the right hand stays live";
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 2, "Cha_orvi4_2_part6");
  ASSERT_EQ(a.palavras.size(), 7u);
  for (const engine::ItemConteudo& w : a.palavras) {
    const std::string frase = engine::conteudo().textoDoClip(w.clip);
    ASSERT_FALSE(frase.empty()) << w.texto << " has a sentence to hear";
    const bool um = frase.rfind("It's a ", 0) == 0;
    EXPECT_TRUE(um || frase.rfind("They're ", 0) == 0) << frase;
    if (um) {
      EXPECT_EQ(std::string("AEIOU").find(w.texto.front()), std::string::npos) << "\"It's a\" with " << w.texto;
    }
    EXPECT_NE(maiusculas(frase).find(w.texto), std::string::npos) << frase << " says " << w.texto;
  }
  plat::clearAudioLog();
  x.toca("ouvirRodada", 0.2);
  EXPECT_TRUE(tocou(a.palavras.front().clip)) << "round 1's sentence";
}

// The number screen: a hand, not a word; pressed, it opens the pencil case on its twenty pencils;
// the loudspeaker asks the question.
TEST(Livro5, ChallengeTwosNumberScreenShowsTheHandAndTheTwentyPencils) {
  Desafio x("CHALLENGE_5_2");
  for (const char* t : {"Game2_part1", "Game2_part2", "Game2_part3"}) {
    x.tela = t;
    for (int k = 0; k < 3; ++k) x.arrasta("Peca2", "Lacuna", 1.0);
    x.app.advance(2.5);
  }
  x.tela = "Game2_part4";
  ASSERT_TRUE(x.mostra("mao"));
  const tk::Drawn antes = tk::draw();
  EXPECT_TRUE(tk::showsPicture(antes, x.r("mao"), 5)) << "the hand is drawn";
  EXPECT_EQ(x.d.text(x.p("mao")), "");
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 2, "Cha_orvi4_2_part4");
  ASSERT_FALSE(a.frases.empty());
  plat::clearAudioLog();
  x.toca("ouvirPergunta", 0.2);
  EXPECT_TRUE(tocou(a.frases.front().clip));
  x.app.advance(4);
  x.toca("mao", 1.5);
  ASSERT_TRUE(x.mostra("estojo"));
  EXPECT_EQ(x.o("estojo")->get<plat::Image>()->sprite, a.palavras.front().figura);
  const tk::Drawn aberto = tk::draw();
  EXPECT_TRUE(tk::showsPicture(aberto, x.r("estojo"))) << "the open pencil case";
  for (const std::string& t : x.textos()) EXPECT_EQ(t.find("pencils"), std::string::npos) << t;
  x.escreve("resposta", "twenty");
  const int antesH = plat::prefs().getInt("acertosCalc");
  x.toca("btCheck", 3.5);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), antesH + 1);
}

// ------------------------------------------------------------------ challenge 6

// Screens 1 to 3 of challenge 6 lost.
void perdeArrastes6(Desafio& x) { perdeArrastes(x); }

// The order screen: the instruction, a loudspeaker saying the order, five pictures with no number
// on them, the slots numbered; the check's label shows once it opens and a right order wins.
TEST(Livro5, ChallengeSixsOrderScreenShowsPicturesToOrderByTheSentenceHeard) {
  Desafio x("CHALLENGE_5_6");
  perdeArrastes6(x);
  x.tela = "Game2_part4";
  ASSERT_TRUE(x.mostra("drag1"));
  x.app.advance(0.5);
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 6, "CHA_ORVI4_6_4");
  ASSERT_EQ(a.palavras.size(), 5u);
  ASSERT_FALSE(a.frases.empty());
  const std::vector<std::string> textos = x.textos();
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const std::string& t) { return engine::conteudo().ehInstrucao(t); }))
      << "the instruction shows";
  const tk::Drawn f = tk::draw();
  std::set<std::string> figuras;
  for (int i = 1; i <= 5; ++i) {
    const std::string n = "drag" + std::to_string(i);
    EXPECT_TRUE(tk::showsPicture(f, x.r(n), 5)) << n << ": " << tk::colours(f, x.r(n)) << " colours";
    EXPECT_EQ(x.d.text(x.p(n)), "") << n << " carries its answer";
    figuras.insert(x.o(n)->get<plat::Image>()->sprite);
    EXPECT_EQ(x.d.text(x.p(std::to_string(i))), std::to_string(i)) << "slot " << i << " shows its number";
  }
  EXPECT_EQ(figuras.size(), 5u);
  plat::clearAudioLog();
  x.toca("ouvirOrdem", 0.2);
  EXPECT_TRUE(tocou(a.frases.front().clip));
  const std::string ordem = engine::conteudo().textoDoClip(a.frases.front().clip);
  size_t onde = 0;
  for (const engine::ItemConteudo& w : a.palavras) {
    const size_t k = ordem.find(w.texto, onde);
    EXPECT_NE(k, std::string::npos) << w.texto << " in its place in \"" << ordem << "\"";
    if (k != std::string::npos) onde = k;
  }
  const tk::Drawn fechado = tk::draw();
  for (int i = 1; i <= 5; ++i) x.arrasta("drag" + std::to_string(i), std::to_string(i), 0.3);
  plat::GameObject* check = x.o("btCheck");
  ASSERT_TRUE(check->get<plat::Button>()->interactable);
  const tk::Drawn aberto = tk::draw();
  EXPECT_TRUE(tk::changed(fechado, aberto, check->worldRect(), 0.2)) << "the check looks open";
  // Its label shows over its face: the frame without the label differs where the label is.
  plat::GameObject* rotulo = x.o("btCheck/Text");
  ASSERT_NE(rotulo, nullptr);
  rotulo->setActive(false);
  const tk::Drawn semRotulo = tk::draw();
  rotulo->setActive(true);
  EXPECT_TRUE(tk::changed(semRotulo, aberto, check->worldRect(), 0.03)) << "the label is seen: "
                                                                        << tk::describe(semRotulo, aberto, check->worldRect());
  const int antes = plat::prefs().getInt("acertosCalc");
  x.toca("btCheck", 0.2);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), antes + 1);
}

// The picker: loudspeakers, the row of pictures centred under a cover no wider than it, a found
// pair marked, the answered loudspeaker looking switched off.
TEST(Livro5, ChallengeSixsPickerMarksTheFoundPair) {
  Desafio x("CHALLENGE_5_6");
  perdeArrastes6(x);
  x.tela = "Game2_part4";
  x.app.advance(0.5);
  for (int i = 1; i <= 5; ++i) x.arrasta("drag" + std::to_string(i), std::to_string(i), 0.3);
  x.toca("btCheck", 2.5);
  x.tela = "Game2_part5";
  ASSERT_TRUE(x.mostra("pares/btAudio0"));
  for (int k = 0; k < 3; ++k) {
    x.toca("pares/btAudio0", 1.5);
    x.toca("pares/figura1", 2.2);
  }
  x.app.advance(1.5);
  x.tela = "Game2_part6";
  ASSERT_TRUE(x.mostra("pares/btAudio0"));
  const tk::Drawn f = tk::draw();
  const plat::Rect capa = x.r("pares/bloqueiaClickInicial");
  float esq = 1e9f, dir = -1e9f;
  for (int i = 0; i < 4; ++i) {
    const std::string b = "pares/btAudio" + std::to_string(i);
    EXPECT_TRUE(tk::showsPicture(f, x.r(b))) << b;
    EXPECT_EQ(x.d.text(x.p(b)), "") << b;
    const plat::Rect r = x.r("pares/figura" + std::to_string(i));
    esq = std::min(esq, r.x);
    dir = std::max(dir, r.x + r.w);
  }
  EXPECT_LE(capa.w, dir - esq + 200) << "the cover spans the pictures only";
  const float meio = (esq + dir) / 2, tela = plat::Input::screenWidth() / 2.0f;
  EXPECT_NEAR(meio, tela, 20) << "the pictures are centred";
  x.toca("pares/btAudio2", 2.0);
  const tk::Drawn antes = tk::draw();
  x.toca("pares/figura2", 0.3);
  ASSERT_TRUE(x.mostra("pares/marca2"));
  x.app.advance(2.0);
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, x.r("pares/figura2"), 0.05)) << "the found pair is marked: "
                                                                        << tk::describe(antes, depois, x.r("pares/figura2"));
  EXPECT_TRUE(tk::showsPicture(depois, x.r("pares/marca2/Visto"))) << "the mark is a tick";
  for (const std::string& t : x.textos()) EXPECT_NE(t, "OK") << "the mark is not a word";
  EXPECT_TRUE(tk::changed(antes, depois, x.r("pares/btAudio2"), 0.2)) << "its loudspeaker, switched off, looks it";
}

// ------------------------------------------------------------------ challenge 3

// Challenges 1, 3 and 5 up to their fifth screen: the letters lost (letters in none of the words,
// `botao` naming the letter's button), the three sentence screens played through with `arrastes`.
using Arrastes = std::vector<std::vector<std::pair<std::string, std::string>>>;
bool ativa(Desafio& x, const std::string& t) {
  plat::GameObject* o = x.d.find("Canvas/" + t);
  return o && o->activeInHierarchy();
}
void ateAQuinta(Desafio& x, const std::string& prefixo, std::string (*botao)(const std::string&), const Arrastes& arrastes) {
  x.canvas = "Canvas";
  x.tela = prefixo + "1";
  for (int i = 0; i < 24 && ativa(x, x.tela); ++i)
    for (const char* l : {"Z", "Q", "X", "W"}) {
      (void)x.d.tap(x.p("PainelBotoes/" + botao(l)));
      x.app.advance(0.6);
    }
  for (size_t t = 0; t < arrastes.size(); ++t) {
    x.tela = prefixo + std::to_string(t + 2);
    ASSERT_TRUE(x.app.runUntil([&] { return ativa(x, x.tela); }, 10)) << x.tela;
    x.app.runFrames(2);
    for (const auto& [de, para] : arrastes[t]) x.arrasta(de, para, 1.6);
  }
  x.tela = prefixo + "5";
  ASSERT_TRUE(x.app.runUntil([&] { return ativa(x, x.tela); }, 10)) << x.tela;
  x.app.runFrames(2);
}

// Buttons `prefixo`0 … `prefixo`(n - 1) of the screen are loudspeakers drawn, with no number on them.
void saoAltoFalantes(Desafio& x, const std::string& prefixo, int n) {
  const tk::Drawn f = tk::draw();
  for (int i = 0; i < n; ++i) {
    const std::string b = prefixo + std::to_string(i);
    EXPECT_TRUE(tk::showsPicture(f, x.r(b))) << b << " is a loudspeaker";
    EXPECT_EQ(x.d.text(x.p(b)), "") << b << " shows a number";
    EXPECT_EQ(x.o(b)->get<plat::Image>()->sprite, orvik4::kFiguraOuvir) << b;
  }
}

// Challenge 3 up to its backpack.
void ateAMochila(Desafio& x) {
  ateAQuinta(x, "Orvi4_3_part", [](const std::string& l) { return l + "2"; },
             {{{"snail", "Zona1"}}, {{"am", "Zona1"}, {"am", "Zona1"}, {"am", "Zona1"}}, {{"see", "Zona1"}, {"fly", "Zona2"}}});
}

// Whether the picture `n` of the screen is drawn: the frame changes where it lies when it is
// switched off.
bool desenhada(Desafio& x, const std::string& n) {
  plat::Image* img = x.o(n)->get<plat::Image>();
  const tk::Drawn com = tk::draw();
  img->setEnabled(false);
  const tk::Drawn sem = tk::draw();
  img->setEnabled(true);
  return tk::changed(com, sem, x.r(n), 0.01);
}

// The backpack: closed, only the backpack shows (what it holds and the answers stay out of sight,
// no word beside it); opened after the question, what it holds comes out where the backpack
// stood, the answers beside it, wholly on the screen; a right answer closes it again.
TEST(Livro5, ChallengeThreesBackpackShowsWhatItHoldsOnlyOnceOpenAndTheAnswersBesideIt) {
  Desafio x("CHALLENGE_5_3");
  ateAMochila(x);
  auto* m = x.d.find("Canvas/Orvi4_3_part5")->get<orvik4::Orvi4_3_part5>();
  ASSERT_NE(m, nullptr);
  const float largura = static_cast<float>(plat::Input::screenWidth());
  const std::string conteudo = "Bolso/PainelEsquerda/Conteudo", respostas = "Respostas/PainelDireita/FundoRespostas";
  auto fechada = [&](const char* quando) {
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(desenhada(x, "Mochila")) << quando << ": the backpack is drawn";
    EXPECT_FALSE(desenhada(x, conteudo)) << quando << ": what it holds shows before it opens";
    EXPECT_GE(x.r(respostas).x, largura) << quando << ": the answers wait off the screen";
    for (const std::string& t : x.textos()) EXPECT_EQ(t.find("Backpack"), std::string::npos) << quando << ": " << t;
  };
  fechada("at the start");
  const tk::Drawn antes = tk::draw();
  x.toca("BotaoSom");
  ASSERT_TRUE(x.app.runUntil([&] { return !x.mostra("Orvi4_3_part5Bloqueio"); }, 8));
  x.toca("Mochila", 1.5);
  const tk::Drawn aberta = tk::draw();
  const plat::Rect rc = x.r(conteudo), rr = x.r(respostas);
  EXPECT_TRUE(tk::showsPicture(aberta, rc)) << "what it holds";
  EXPECT_TRUE(tk::changed(antes, aberta, rc, 0.2)) << tk::describe(antes, aberta, rc);
  EXPECT_TRUE(desenhada(x, conteudo));
  EXPECT_FALSE(desenhada(x, "Mochila")) << "the backpack, opened, is no longer drawn";
  EXPECT_GE(rc.x, 0);
  EXPECT_LE(rr.x + rr.w, largura) << "the answers run off the right edge";
  EXPECT_LE(rc.x + rc.w, rr.x) << "the answers cover what the backpack holds";
  const plat::Rect mochila = x.r("Mochila");
  EXPECT_NEAR(rc.x + rc.w / 2, mochila.x + mochila.w / 2, 2) << "it comes out where the backpack stood";
  if (const char* pasta = std::getenv("ZELTO_SHOTS")) {
    std::string erro;
    EXPECT_TRUE(plat::front::saveShot(std::string(pasta) + "/challenge5_3_backpack_open.png", 960, 540, erro)) << erro;
  }
  const int r = m->PosicaoRespostas[0];
  const bool sim = m->Opcoes[static_cast<size_t>(r)][3] == "Sim";
  x.toca(sim ? "Respostas/PainelDireita/BotaoSim" : "Respostas/PainelDireita/BotaoNao", 0.2);
  EXPECT_EQ(x.d.text(x.p(sim ? "Respostas/PainelDireita/BotaoSim" : "Respostas/PainelDireita/BotaoNao")),
            m->Opcoes[static_cast<size_t>(r)][2]);
  ASSERT_TRUE(x.app.runUntil([&] { return !x.mostra("Orvi4_3_part5Bloqueio"); }, 8));
  fechada("after a right answer");
}

// Challenge 3's closer: its prompt buttons are loudspeakers, no numbers on them.
TEST(Livro5, ChallengeThreesCloserPromptsAreLoudspeakersWithoutNumbers) {
  Desafio x("CHALLENGE_5_3");
  ateAMochila(x);
  x.toca("BotaoSom");
  ASSERT_TRUE(x.app.runUntil([&] { return !x.mostra("Orvi4_3_part5Bloqueio"); }, 8));
  x.toca("Mochila", 1.5);
  auto* m = x.d.find("Canvas/Orvi4_3_part5")->get<orvik4::Orvi4_3_part5>();
  const bool sim = m->Opcoes[static_cast<size_t>(m->PosicaoRespostas[0])][3] == "Sim";
  for (int k = 0; k < 3 && x.mostra("Respostas"); ++k) {
    x.toca(sim ? "Respostas/PainelDireita/BotaoNao" : "Respostas/PainelDireita/BotaoSim", 0.2);
    x.app.runUntil([&] { return !x.mostra("Orvi4_3_part5Bloqueio") || !x.d.find("Canvas/Orvi4_3_part5")->activeInHierarchy(); }, 8);
  }
  x.tela = "Orvi4_3_part6";
  ASSERT_TRUE(x.app.runUntil([&] { return x.mostra("BotaoJarro"); }, 8));
  x.toca("BotaoJarro", 1.2);
  x.toca("PainelBotoes/N30", 0.2);
  x.tela = "Orvi4_3_part7";
  ASSERT_TRUE(x.app.runUntil([&] { return x.mostra("PainelBotoes/Audio0"); }, 8));
  x.app.runFrames(2);
  saoAltoFalantes(x, "PainelBotoes/Audio", 5);
}

// ------------------------------------------------------------------ challenge 5

// Challenge 5's sentence builder: its sentence buttons are loudspeakers, no numbers on them.
TEST(Livro5, ChallengeFivesSentenceButtonsAreLoudspeakersWithoutNumbers) {
  Desafio x("CHALLENGE_5_5");
  ateAQuinta(x, "Orvi4_5_part", [](const std::string& l) { return "Bt" + l; },
             {{{"Describe", "Zona1"}, {"under", "Zona2"}}, {{"Where", "Zona1"}, {"left", "Zona2"}}, {{"dive", "Zona1"}}});
  ASSERT_TRUE(x.app.runUntil([&] { return !x.mostra("Orvi4_5_part5Bloqueio") && x.mostra("BotaoCheck"); }, 30));
  for (int k = 0; k < 3 && ativa(x, "Orvi4_5_part5"); ++k) {
    x.escreve("Resposta", "50");
    x.toca("BotaoCheck", 0.2);
    x.app.runUntil([&] { return !x.mostra("Orvi4_5_part5Bloqueio") || !ativa(x, "Orvi4_5_part5"); }, 5);
  }
  x.tela = "Orvi4_5_part6";
  ASSERT_TRUE(x.app.runUntil([&] { return ativa(x, x.tela); }, 10)) << x.tela;
  x.app.runFrames(2);
  saoAltoFalantes(x, "PainelAudios/Audio", 6);
}

// ------------------------------------------------------------------ challenge 1

// The redone screens open challenge 1 with the table's content: the letter game's covers hide the
// six words' pictures and a completed word uncovers its picture; the balloons' round shows its
// picture, each balloon's loudspeaker says one of the round's sentences, and the balloon that says
// the round's first sentence, dropped on the target, shows that sentence.
TEST(Livro5, ChallengeOneOpensWithTheRedoneLetterGameAndBalloons) {
  Desafio x("CHALLENGE_5_1");
  x.canvas = "Canvas";
  x.tela = "Cha_orvi4_1";
  ASSERT_TRUE(x.mostra("Capa0")) << "the redone letter game opens the challenge";
  auto* t = x.o("Capa0")->parent()->get<orvik4::Cha_orvi4_1>();
  ASSERT_NE(t, nullptr);
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 1, "Cha_orvi4_1");
  ASSERT_EQ(a.palavras.size(), 6u);
  const std::vector<std::string> textos = x.textos();
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const std::string& s) { return engine::conteudo().ehInstrucao(s); }));
  for (int w = 0; w < 6; ++w) {
    const size_t ref = static_cast<size_t>(t->refRodada);
    const std::string capa = "Capa" + std::to_string(ref);
    const tk::Drawn antes = tk::draw();
    EXPECT_TRUE(tk::showsPicture(antes, x.r(capa))) << "the cover is drawn";
    EXPECT_EQ(x.o("Figura" + std::to_string(ref))->get<plat::Image>()->sprite, a.palavras[ref].figura);
    std::set<std::string> tocadas;
    const auto palavra = t->Palavras[ref];
    EXPECT_EQ(maiusculas(a.palavras[ref].texto).substr(0, 1), palavra[0]) << "the grid's word is the picture's";
    for (size_t k = 1; k < palavra.size(); ++k)
      if (!palavra[k].empty() && tocadas.insert(palavra[k]).second) x.toca(palavra[k]);
    ASSERT_TRUE(x.app.runUntil([&] { return t->rodadaAtual > w || !x.mostra("Capa0"); }, 6)) << "word " << w;
    if (w == 0) {
      const tk::Drawn depois = tk::draw();
      EXPECT_TRUE(tk::changed(antes, depois, x.r(capa), 0.2)) << "the word uncovers its picture";
      EXPECT_TRUE(tk::showsPicture(depois, x.r(capa)));
    }
  }
  ASSERT_TRUE(x.app.runUntil([&] { return x.d.visible("Game1_2"); }, 8)) << "the balloons come next";
  x.app.runFrames(2);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), 6) << "six words";
  x.tela = "Game1_2";
  auto* b = x.d.find("Game1_2")->get<orvik4::Cha_orvi4_2>();
  const engine::AtividadeConteudo& ab = engine::conteudo().atividade(5, 1, "Cha_orvi4_2");
  ASSERT_EQ(ab.frases.size(), 9u);
  const tk::Drawn f = tk::draw();
  EXPECT_TRUE(tk::showsPicture(f, x.r("Imagem0"), 5)) << "round 1's picture";
  EXPECT_EQ(x.o("Imagem0")->get<plat::Image>()->sprite, ab.palavras[0].figura);
  for (const char* n : {"1", "2", "3", "btn1", "btn2", "btn3", "Alvo"}) EXPECT_TRUE(tk::showsPicture(f, x.r(n), 5)) << n;
  for (const char* n : {"btn1", "btn2", "btn3"}) EXPECT_EQ(x.d.text(x.p(n)), "") << n;
  int certo = 0;
  for (int k = 0; k < 3; ++k) {
    plat::clearAudioLog();
    x.toca("btn" + std::to_string(k + 1), 2.5);
    const auto frase = static_cast<size_t>(b->audioSeq[static_cast<size_t>(k)]);
    EXPECT_TRUE(tocou(ab.frases[frase].clip)) << "balloon " << k + 1;
    if (frase == 0) certo = k;
  }
  EXPECT_NE(engine::conteudo().textoDoClip(ab.frases[0].clip).find(ab.palavras[0].texto), std::string::npos)
      << "the round's sentence tells its picture";
  x.arrasta(std::to_string(certo + 1), "Alvo", 0.3);
  const std::vector<std::string> depois = x.textos();
  EXPECT_NE(std::find(depois.begin(), depois.end(), ab.frases[0].texto), depois.end()) << "the sentence shows";
}

// ------------------------------------------------------------------ every screen of the book

// The word or picture a piece, target or pair shows: its enabled picture when it is a word's, and
// its label.
struct Mostra {
  std::string figura, palavra;
};
bool ehDePalavra(const std::string& figura) {
  for (const char* chrome : {"/zona", "/carta", "/lacuna", "/ouvir", "/circulo", "/fundo", "/painel", "/mao", "/dado_"})
    if (figura.find(chrome) != std::string::npos) return false;
  return !figura.empty();
}
Mostra mostraDe(plat::GameObject& o) {
  Mostra m;
  if (auto* i = o.get<plat::Image>(); i && i->enabled() && ehDePalavra(i->sprite)) m.figura = i->sprite;
  o.visit([&](plat::GameObject& c) {
    if (!m.palavra.empty()) return;
    if (auto* t = c.get<plat::Text>(); t && c.activeSelf() && t->enabled()) m.palavra = maiusculas(t->text);
  });
  // The check button's word, and a label not yet written (a "?" until the round starts).
  if (m.palavra == "CHECK" || m.palavra == "OK" ||
      std::none_of(m.palavra.begin(), m.palavra.end(), [](unsigned char c) { return std::isalnum(c); }))
    m.palavra.clear();
  return m;
}

class TelasDoLivro5 : public ::testing::TestWithParam<const char*> {};

TEST_P(TelasDoLivro5, NoTwoPiecesTargetsOrPairsOfAScreenShowTheSameWordOrPicture) {
  Desafio x(GetParam());
  int telas = 0;
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (!g.get<plat::Canvas>()) return;
    for (plat::GameObject* tela : g.children()) {
      ++telas;
      // Siblings that take a drag or a tap: the pieces of a row, the targets of a row, the pairs.
      tela->visit([&](plat::GameObject& pai) {
        std::map<std::string, std::string> figuras, palavras;
        for (plat::GameObject* o : pai.children()) {
          if (!o->get<plat::Button>() && !o->get<plat::BoxCollider2D>()) continue;
          const Mostra m = mostraDe(*o);
          const std::string onde = tela->name() + "/" + o->name();
          if (!m.figura.empty()) {
            auto [it, novo] = figuras.emplace(m.figura, onde);
            EXPECT_TRUE(novo) << GetParam() << ": " << onde << " and " << it->second << " show " << m.figura;
          }
          if (!m.palavra.empty()) {
            auto [it, novo] = palavras.emplace(m.palavra, onde);
            EXPECT_TRUE(novo) << GetParam() << ": " << onde << " and " << it->second << " show \"" << m.palavra << "\"";
          }
        }
      });
    }
  });
  EXPECT_GT(telas, 0);
}

INSTANTIATE_TEST_SUITE_P(Livro5, TelasDoLivro5,
                         ::testing::Values("CHALLENGE_5_1", "CHALLENGE_5_2", "CHALLENGE_5_3", "CHALLENGE_5_4",
                                           "CHALLENGE_5_5", "CHALLENGE_5_6"));

}  // namespace
