// Game-end and scene utilities: the score rules with the best score and the hand-over to the score
// scene, Util's stand-alone end, choosing and placing a turn's entries, the in-play re-deal, the
// restart and the screen-rectangle hit test.
#include "engine/uteis.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "platform/core/engine.h"
#include "platform/ui/input.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using engine::IPerguntasPadrao;
using engine::IVarPadrao;
using engine::PosicaoPergResp;
using engine::Uteis;
using engine::Util;
using Calc = IVarPadrao::Calculo;
using Entrada = IPerguntasPadrao::DeParaPerguntas;

namespace {

// Runs the static helpers of Uteis and Util on small banks and scenes and checks what they leave
// in the preferences, the scene list and the slots. The tests of game ends go through tables of
// cases and put back the stored values and scenes that a row depends on. The placement tests use
// an entry's Posicao as its identity: it is written to the slot, and the slot's caption and
// picture are then compared with the entry it names. Position -1 and the picture "velho" mark a
// slot that nothing has touched. Helpers that choose at random are run repeatedly.
Entrada entrada(const std::string& palavra, bool comFiguras = true) {
  Entrada e;
  e.Pergunta = "q_" + palavra;
  e.Resposta = palavra;
  if (comFiguras) {
    e.ImagemPerg = "img/q_" + palavra;
    e.ImagemResp = "img/" + palavra;
  }
  return e;
}

// Words are "w0" to "w<n-1>", so a word also tells its index in the bank.
std::vector<Entrada> banco(int n) {
  std::vector<Entrada> v;
  for (int i = 0; i < n; ++i) v.push_back(entrada("w" + std::to_string(i)));
  return v;
}

// Registers no scene up front: each test adds the ones it needs through the helpers, and
// TearDown() clears the global registry for the next test.
class UteisTest : public ::testing::Test {
 protected:
  void TearDown() override { plat::Registry::clear(); }

  // "Base" alone with "Atv" on top, and "CenaChamada" naming "Atv" as a launcher leaves it.
  void abreAtividade() {
    plat::Registry::addScene("Base", [](plat::Scene& s) { s.create("menu"); });
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      // Counts builds, because a scene that was reopened and one that merely stayed loaded look
      // the same in the scene list.
      ++construcoesAtv;
      s.create("atividade");
    });
    // The two names differ only in case and are both needed: the lesson end is given "Score"
    // through NomeCenaScore, while Util's end loads "score".
    plat::Registry::addScene("Score", [](plat::Scene& s) { s.create("placar"); });
    plat::Registry::addScene("score", [](plat::Scene& s) { s.create("placar"); });
    app.load("Base");
    app.eng().loadSceneNow("Atv", plat::LoadMode::Additive);
    plat::prefs().setString(Uteis::kCenaChamada, "Atv");
  }

  // Slots Pergunta<i> and Resposta<i> for the given indexes, each with a caption, a picture "velho"
  // and position -1.
  void cenaComSlots(std::vector<int> indices) {
    // The indexes are captured by value because the registered builder outlives this call.
    plat::Registry::addScene("Slots", [indices](plat::Scene& s) {
      plat::GameObject* canvas = plat::ui::canvas(s);
      for (int i : indices)
        for (const char* lado : {"Pergunta", "Resposta"}) {
          plat::GameObject* o = plat::ui::node(canvas, lado + std::to_string(i), {0, 0, 100, 100});
          o->add<plat::RawImage>()->texture = "velho";
          o->add<PosicaoPergResp>()->posicaoPergResp = -1;
          plat::ui::text(o, "Text", {0, 0, 100, 20}, "");
        }
    });
    app.load("Slots");
  }
  // The readers below use the result unchecked, so they may only be asked for slots that the
  // loaded scene has.
  static plat::GameObject* slot(const std::string& nome) { return plat::engine().find(nome); }
  static int posicao(const std::string& nome) { return slot(nome)->get<PosicaoPergResp>()->posicaoPergResp; }
  static std::string textura(const std::string& nome) { return slot(nome)->get<plat::RawImage>()->texture; }
  static std::string texto(const std::string& nome) { return slot(nome)->getInChildren<plat::Text>()->text; }

  plat::TestApp app;
  int construcoesAtv = 0;
};

// ------------------------------------------------------------------ score rules and hand-over

TEST_F(UteisTest, ScoreRulesKeepTheBestScoreAndHandOverToTheScoreScene) {
  // The standard rule gives hits x 10 / questions of one turn in whole numbers: 2 x 10 / 3 = 6,
  // and 10 hits over two turns of 5 give 10 x 10 / 5 = 20. The win-or-lose rule gives 10 once the
  // hits reach questions x turns, here 4 x 2 = 8, and 0 below that. The result is stored only when
  // it beats the best score, so a lost game leaves the 3 in place.
  struct Caso {
    const char* nome;
    Calc regra;
    int32_t perguntas, turnos, acertos, erros;
    std::optional<int> antes;  // best score stored before
    int guardado;              // best score after
  } casos[] = {
      {"7 hits, 4 errors: 7 becomes 6", Calc::CALCULOPADRAO, 10, 1, 7, 4, {}, 6},
      {"7 hits, 3 errors", Calc::CALCULOPADRAO, 10, 1, 7, 3, {}, 7},
      {"8 hits, 2 errors", Calc::CALCULOPADRAO, 10, 1, 8, 2, {}, 8},
      {"8 hits, 4 errors: only a 7 drops", Calc::CALCULOPADRAO, 10, 1, 8, 4, {}, 8},
      {"20 / 3 truncates", Calc::CALCULOPADRAO, 3, 1, 2, 1, {}, 6},
      {"no questions", Calc::CALCULOPADRAO, 0, 1, 4, 0, {}, 0},
      {"two perfect turns of 5 exceed 10", Calc::CALCULOPADRAO, 5, 2, 10, 0, {}, 20},
      {"a lower score leaves the stored one", Calc::CALCULOPADRAO, 10, 1, 5, 0, 9, 9},
      {"an equal score leaves it too", Calc::CALCULOPADRAO, 10, 1, 9, 0, 9, 9},
      {"a higher score raises it", Calc::CALCULOPADRAO, 10, 1, 10, 0, 9, 10},
      {"win: every question of every turn", Calc::GANHARPERDER, 4, 2, 8, 0, {}, 10},
      {"win: 10 of 10", Calc::GANHARPERDER, 10, 1, 10, 3, {}, 10},
      {"lose: one turn's worth of 2", Calc::GANHARPERDER, 4, 2, 4, 0, {}, 0},
      {"lose: ended by errors", Calc::GANHARPERDER, 10, 1, 6, 5, 3, 3},
  };
  abreAtividade();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Without this the best score of the row before would hide a lower result.
    plat::prefs().erase("melhor");
    if (c.antes) plat::prefs().setInt("melhor", *c.antes);
    // The hand-over of the row before took "Atv" away and pointed "CenaChamada" at "Score", so
    // both are put back.
    if (!app.eng().sceneByName("Atv")) app.eng().loadSceneNow("Atv", plat::LoadMode::Additive);
    plat::prefs().setString(Uteis::kCenaChamada, "Atv");
    IVarPadrao p;
    p.CalculoEscolhido = c.regra;
    p.PlayerPrefPontuacao = "melhor";
    p.NomeCenaScore = "Score";
    IPerguntasPadrao b;
    b.QuantDePerguntas = c.perguntas;
    b.QuantTurno = c.turnos;

    // The preferences are written within the call and can be read at once; the scene list is
    // checked after one frame.
    Uteis::CalcularPontosLicao(p, b, c.acertos, c.erros);
    EXPECT_EQ(plat::prefs().getInt("melhor"), c.guardado);  // a key never written reads 0
    EXPECT_EQ(plat::prefs().getString(Uteis::kCenaChamada), "Score");
    app.runFrames(1);
    EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "Score"}));
    // Leaves only "Base", so that the exact scene list expected in the next row holds again.
    app.eng().unloadScene("Score");
    app.runFrames(1);
  }
}

// Here errors count against hits: (8 - 2) x 10 / 6 = 10 and (9 - 1) x 10 / 10 = 8. More errors
// than hits give 0, and so do zero questions, without a division. Every row stores its points as
// the final score, but the best score changes only when it is beaten.
TEST_F(UteisTest, UtilEndScoresHitsLessErrorsAndLoadsScoreAlone) {
  struct Caso {
    int32_t acertos, erros, questoes;
    std::string jogador;
    std::optional<int> antes;
    int pontos, guardado;
  } casos[] = {
      {5, 7, 10, "", {}, 0, 0},       // more errors than hits
      {8, 2, 6, "", {}, 10, 10},      // 60 / 6
      {3, 0, 0, "", 4, 0, 4},         // no questions
      {9, 1, 10, "ana", 5, 8, 8},     // the player's name ends the key
      {4, 1, 10, "", 7, 3, 7},        // lower than the best
  };
  abreAtividade();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.acertos) + "/" + std::to_string(c.erros) + "/" + std::to_string(c.questoes));
    plat::prefs().eraseAll();
    plat::prefs().setString(Util::kChaveJogador, c.jogador);
    // The name is appended to the key, "recorde" + "ana", so each player has a separate best
    // score; an empty name leaves the plain key.
    if (c.antes) plat::prefs().setInt("recorde" + c.jogador, *c.antes);
    Util::AcabouJogoGenerico(c.acertos, c.erros, c.questoes, "recorde");
    // The fallback of -1 tells a stored 0 from a key that was never written, which matters for the
    // rows that end with 0 points.
    EXPECT_EQ(plat::prefs().getInt(Util::kChavePontoFinal, -1), c.pontos);
    EXPECT_EQ(plat::prefs().getInt("recorde" + c.jogador), c.guardado);
    app.runFrames(1);
    // "Base" is gone as well, unlike in the lesson end, which keeps the scenes below the activity.
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"score"});
  }
}

TEST_F(UteisTest, UtilTimedEndsWaitForTheirSound) {
  abreAtividade();
  // The timed ends are coroutines and need a component to run on; this one sits in "Base", which
  // stays loaded until the second end loads "score".
  plat::Component* dono = plat::engine().find("menu")->add<Util>();
  plat::Obj espera = app.eng().sceneByName("Base")->create("espera");
  // Personalised, not finishing: the panel goes after the sound and nothing is stored.
  dono->start(Util::AcabouJogoPersonalizado(7, "k", plat::AudioClip::ofLength("fim", 0.4), {}, false, espera));
  // The clip lasts 0.4 s, so the checks at 0.3 s and 0.5 s lie on either side of its end.
  app.advance(0.3);
  EXPECT_TRUE(espera->activeSelf());
  app.advance(0.2);
  EXPECT_FALSE(espera->activeSelf());
  EXPECT_FALSE(plat::prefs().has(Util::kChavePontoFinal));
  // Generic: scores once its sound has played at the given point.
  dono->start(Util::AcabouJogoGenerico(8, 2, 6, "k", plat::AudioClip::ofLength("fim", 0.4), {1, 2, 0}));
  EXPECT_EQ(plat::audioLog().back().clip, "fim");
  // Again 0.3 s, before the clip ends: the final score must not be stored yet.
  app.advance(0.3);
  EXPECT_FALSE(plat::prefs().has(Util::kChavePontoFinal));
  app.advance(0.2);
  EXPECT_EQ(plat::prefs().getInt("k"), 10);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"score"});
}

// ------------------------------------------------------------------ restart

TEST_F(UteisTest, RestartOpensTheActivityAnewOnTopOfTheSameScenes) {
  abreAtividade();
  plat::prefs().setInt("melhor", 8);
  // Named by the controller, then found through "CenaChamada".
  for (std::string cena : {"Atv", ""}) {
    SCOPED_TRACE(cena);
    const int antes = construcoesAtv;
    plat::prefs().setInt("melhor", 8);
    Uteis::ReiniciarJogo("melhor", cena);
    // With a fallback of -1, reading 0 proves that the key was written and not erased.
    EXPECT_EQ(plat::prefs().getInt("melhor", -1), 0);
    app.runFrames(1);
    EXPECT_EQ(construcoesAtv, antes + 1);
    EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "Atv"}));
    EXPECT_EQ(plat::prefs().getString(Uteis::kCenaChamada), "Atv");
  }
  // The back step zeroes a key of its own value and changes no scene.
  plat::prefs().setInt("melhor", 9);
  // The second argument names a scene, yet the list below must stay the same: no scene is loaded
  // or unloaded.
  Uteis::VoltarCena("melhor", "menu");
  EXPECT_EQ(plat::prefs().getInt("melhor", -1), 0);
  app.runFrames(1);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "Atv"}));
}

// ------------------------------------------------------------------ choosing and placing

TEST_F(UteisTest, ChoiceTakesDistinctEntriesAndWritesTheirIndexIntoBankAndCopies) {
  // One bank is larger than the 3 questions wanted and one is smaller; the smaller one yields just
  // its 2 entries.
  for (int tamanho : {5, 2}) {
    SCOPED_TRACE(tamanho);
    IPerguntasPadrao b;
    b.QuantDePerguntas = 3;
    // The choice is random, so a repeated entry might not turn up in a single round.
    for (int rodada = 0; rodada < 20; ++rodada) {
      // Choosing writes Posicao into the bank itself, so each round starts from a fresh one.
      b.ListaPerguntas = banco(tamanho);
      std::vector<Entrada> escolha = Uteis::SelecionarPerguntas(b);
      ASSERT_EQ(escolha.size(), std::min<size_t>(3, tamanho));
      std::set<int32_t> vistas;
      for (const Entrada& e : escolha) {
        ASSERT_GE(e.Posicao, 0);
        ASSERT_LT(e.Posicao, tamanho);
        // insert() reports false for an index already seen, which would mean the same entry was
        // chosen twice.
        EXPECT_TRUE(vistas.insert(e.Posicao).second);
        // Posicao is an index into the bank, so following it must lead back to the same word, and
        // the bank's entry must carry the same index as the copy.
        const Entrada& doBanco = b.ListaPerguntas[static_cast<size_t>(e.Posicao)];
        EXPECT_EQ(doBanco.Resposta, e.Resposta);
        EXPECT_EQ(doBanco.Posicao, e.Posicao);
      }
    }
  }
}

TEST_F(UteisTest, PlacementFillsTheSlotsThatExistAndKeepsAPictureTheEntryLacks) {
  cenaComSlots({0, 2});  // slot 1 is missing
  std::vector<Entrada> lista{entrada("a"), entrada("b", false), entrada("c")};
  // Positions start at 10 so that they differ from the list indexes; a slot that received its loop
  // index instead of the entry's Posicao would fail.
  for (int32_t i = 0; i < 3; ++i) lista[static_cast<size_t>(i)].Posicao = 10 + i;

  // Entry i goes to slot i: with slot 1 missing, "b" is skipped and "c" still lands in slot 2
  // instead of moving up.
  Uteis::ManterPosicoesPergResp("Resposta", lista);
  EXPECT_EQ(texto("Resposta0"), "a");
  EXPECT_EQ(textura("Resposta0"), "img/a");
  EXPECT_EQ(posicao("Resposta0"), 10);
  EXPECT_EQ(texto("Resposta2"), "c");
  EXPECT_EQ(posicao("Resposta2"), 12);
  EXPECT_EQ(texto("Pergunta0"), "");  // the other side is left alone

  Uteis::ManterPosicoesPergResp("Pergunta", lista);
  EXPECT_EQ(texto("Pergunta0"), "q_a");
  EXPECT_EQ(textura("Pergunta0"), "img/q_a");

  // Shuffled placement: every slot shows its own entry, each entry once; the one without pictures
  // leaves the slot's picture as it was.
  for (int rodada = 0; rodada < 4; ++rodada) {
    // Loading again resets the slots to -1 and "velho", so nothing from the round before can pass
    // for a new placement.
    cenaComSlots({0, 1, 2});
    Uteis::AlterarPosicoesPergResp("Resposta", lista);
    std::set<int> vistas;
    for (int i = 0; i < 3; ++i) {
      const std::string nome = "Resposta" + std::to_string(i);
      const int p = posicao(nome);
      vistas.insert(p);
      // Undoes the offset of 10 to get from the position in the slot back to the entry in the
      // list.
      const Entrada& e = lista[static_cast<size_t>(p - 10)];
      EXPECT_EQ(texto(nome), e.Resposta);
      EXPECT_EQ(textura(nome), e.ImagemResp.empty() ? "velho" : e.ImagemResp);
    }
    // Three slots and three different positions mean that no entry was lost or placed twice.
    EXPECT_EQ(vistas, (std::set<int>{10, 11, 12}));
  }
}

TEST_F(UteisTest, RedealKeepsTheAskedAnswerAndDealsNoMoreThanTheBankHolds) {
  struct Caso {
    // A quantidade of -1 stands for QuantDePerguntas; either number is cut down to the size of the
    // bank, and dadas is how many slots then change.
    int tamanhoBanco, quantidade, dadas;
  } casos[] = {
      {6, -1, 3},  // QuantDePerguntas answers
      {6, 2, 2},   // as many as asked
      {2, -1, 2},  // a bank smaller than QuantDePerguntas: what there is, and done
      {1, -1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tamanhoBanco);
    cenaComSlots({0, 1, 2});
    IPerguntasPadrao b;
    b.QuantDePerguntas = 3;
    b.ListaPerguntas = banco(c.tamanhoBanco);
    std::vector<Entrada> emJogo = Uteis::SelecionarPerguntasFixas(b.ListaPerguntas, 3);
    // Asks for the last entry in play, the hardest to keep: with 3 in play and 2 dealt, simply
    // taking the first two would leave out the right answer.
    const int32_t numQuestao = static_cast<int32_t>(emJogo.size()) - 1;

    Uteis::EmbaralharPosicoesResp(numQuestao, emJogo, b, c.quantidade);
    std::set<int> dadas;
    for (int i = 0; i < 3; ++i) {
      const std::string nome = "Resposta" + std::to_string(i);
      const int p = posicao(nome);
      // Slots beyond the number dealt must keep the -1 they were built with.
      if (i >= c.dadas) {
        EXPECT_EQ(p, -1) << nome << " stays as it was";
        continue;
      }
      ASSERT_GE(p, 0);
      EXPECT_EQ(texto(nome), b.ListaPerguntas[static_cast<size_t>(p)].Resposta);
      dadas.insert(p);
    }
    EXPECT_EQ(dadas.size(), static_cast<size_t>(c.dadas));
    // Whatever else was dealt, the answer to the question asked now has to be among the slots, or
    // the turn could not be answered.
    EXPECT_TRUE(dadas.count(emJogo[static_cast<size_t>(numQuestao)].Posicao));
  }
}

// ------------------------------------------------------------------ hit test

TEST_F(UteisTest, HitTestReadsTheRectangleWithYTurnedOver) {
  // Fixes the height used for turning y over; the scene below subtracts half of this size, 960 and
  // 540, to turn screen points into canvas ones.
  plat::Input::setScreenSize(1920, 1080);
  plat::Registry::addScene("Rect", [](plat::Scene& s) {
    plat::GameObject* canvas = plat::ui::canvas(s);
    // Centre (500, 600) on screen, 200 x 100.
    plat::ui::node(canvas, "Peca", {500 - 960, 600 - 540, 200, 100});
    // Same centre at twice the scale. Its rectangle keeps the same left edge at 400 and grows only
    // to the right, up to 800.
    plat::ui::node(canvas, "Dobro", {500 - 960, 600 - 540, 200, 100})->setLocalScale({2, 2, 1});
  });
  app.load("Rect");
  // Rectangle x 400..600 (400..800 at scale 2), turned-over y 480..580: screen y in (500, 600].
  struct Caso {
    const char* peca;
    plat::Vec2 ponto;
    bool dentro;
  } casos[] = {
      {"Peca", {400, 600}, true},   {"Peca", {599, 501}, true},  {"Peca", {600, 550}, false},
      {"Peca", {399, 550}, false},  {"Peca", {500, 500}, false}, {"Peca", {500, 601}, false},
      {"Dobro", {799, 550}, true},  {"Dobro", {801, 550}, false}, {"Dobro", {500, 450}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.peca) + " " + std::to_string(c.ponto.x) + "," + std::to_string(c.ponto.y));
    EXPECT_EQ(Uteis::Colidiu(*plat::engine().find(c.peca), c.ponto), c.dentro);
  }
}

}  // namespace
