// The challenge scenes of book 5 as a person meets them: the start record, stale counters zeroed,
// the screens in order of play, and challenge 4 played to its score panel.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/orvik4/desafios_cena.h"
#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/escuta_arrasta.h"
#include "activities/orvik4/frases.h"
#include "activities/orvik4/ordem.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "activities/orvik4/pares.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/front/frame_check.h"
#include "platform/text/text.h"

namespace {

const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

struct Cadeia {
  std::string cena;
  plat::SceneBuilder montador;
  int numero;
  std::vector<std::string> telas;  // in order of play
};
const std::vector<Cadeia> kCadeias = {
    {"CHALLENGE_5_2", &orvik4::buildDesafio5_2, 2,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"}},
    {"CHALLENGE_5_4", &orvik4::buildDesafio5_4, 4,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part6", "Game2_part7", "Game2_part5"}},
    {"CHALLENGE_5_6", &orvik4::buildDesafio5_6, 6,
     {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"}},
};

// The screen a screen hands over to, read off its own next-screen field.
plat::GameObject* proximoDe(plat::GameObject* tela) {
  if (auto* p = tela->get<kit::Parte>()) return p->proximoGame.get();
  if (auto* p = tela->get<orvik4::EscutaArrasta>()) return p->proximoGame.get();
  if (auto* p = tela->get<orvik4::CHA_ORVI4_4_4>()) return p->proxGame.get();
  if (auto* p = tela->get<orvik4::ParesDeSom>()) return p->proxGame.get();
  if (auto* p = tela->get<orvik4::TelaDoDesafio2>()) return p->proximoJogo.get();
  if (auto* p = tela->get<orvik4::CHA_ORVI4_6_4>()) return p->proxJogo.get();
  // The sentence screens: every piece names the next screen.
  plat::GameObject* prox = nullptr;
  for (plat::GameObject* c : tela->children())
    if (auto* p = c->get<orvik4::PecaFrase>()) {
      if (prox && prox != p->proximoJogo.get()) return nullptr;
      prox = p->proximoJogo.get();
    }
  return prox;
}

// Opened over stale counters (and a stale total): the start record and the zeroed chain.
TEST(Desafios5, OpenOverStaleCountersAtZero) {
  for (const Cadeia& c : kCadeias) {
    SCOPED_TRACE(c.cena);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 3);
    plat::prefs().setInt("totalJogo", 62);
    fx::Cena x(c.montador, 0, c.cena);
    // fx::Cena sets the counters to 0 before it loads: set them stale again and reload.
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 3);
    x.app.eng().unloadScene(c.cena);
    x.app.runFrames(2);
    x.app.eng().loadScene(c.cena, plat::LoadMode::Additive);
    x.app.runFrames(3);
    EXPECT_EQ(fx::h(), 0);
    EXPECT_EQ(fx::e(), 0);
    EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), c.numero);
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
    plat::GameObject* canvas = x.app.eng().find("CanvasDesafio");
    ASSERT_NE(canvas, nullptr);
    std::vector<plat::GameObject*> telas;
    for (const std::string& n : c.telas)
      for (plat::GameObject* o : canvas->children())
        if (o->name() == n) telas.push_back(o);
    ASSERT_EQ(telas.size(), c.telas.size());
    for (size_t i = 0; i < telas.size(); ++i) {
      EXPECT_EQ(telas[i]->activeSelf(), i == 0) << c.telas[i];
      if (i + 1 < telas.size()) {
        EXPECT_EQ(proximoDe(telas[i]), telas[i + 1]) << c.telas[i] << " hands over in order";
      }
    }
    EXPECT_FALSE(x.ativo("painelScore"));
  }
}

// Challenge 4 as a person plays it: part 1 won, part 2 lost, part 3 won (two drops), the machine
// won, the pictures lost, the words won, the board lost (three wrong cards): 4 of 7.
TEST(Desafios5, ChallengeFourToItsScorePanel) {
  fx::Cena x(&orvik4::buildDesafio5_4, 7, "CHALLENGE_5_4");
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_4");
  plat::Driver& d = x.d;
  auto arrasta = [&](const std::string& tela, const std::string& peca, const std::string& zona, double espera) {
    ASSERT_TRUE(d.drag("CanvasDesafio/" + tela + "/Pecas/" + peca, "CanvasDesafio/" + tela + "/Zonas/" + zona));
    x.app.advance(espera);
  };
  arrasta("Game2_part1", "1", "1", 2.2);
  EXPECT_EQ(fx::h(), 1);
  for (int k = 0; k < 3; ++k) arrasta("Game2_part2", "1", "2", 1.4);
  EXPECT_EQ(fx::e(), 1);
  arrasta("Game2_part3", "1", "1", 1.2);
  arrasta("Game2_part3", "2", "2", 2.2);
  EXPECT_EQ(fx::h(), 2);
  ASSERT_TRUE(d.tap("maquina"));
  ASSERT_TRUE(d.type("resposta", "robot"));
  ASSERT_TRUE(d.tap("btCheck"));
  x.app.advance(2.2);
  EXPECT_EQ(fx::h(), 3);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(d.drag("CanvasDesafio/Game2_part6/img1", "CanvasDesafio/Game2_part6/acerto2"));
    x.app.advance(1.4);
  }
  EXPECT_EQ(fx::e(), 2);
  for (const engine::ItemConteudo& w : engine::conteudo().atividade(5, 4, "CHA_ORVI_4_4_7").palavras)
    arrasta("Game2_part7", w.texto, w.texto, 1.2);
  x.app.advance(1.0);
  EXPECT_EQ(fx::h(), 4);
  fx::Jogador j{x.app, d};
  j.rola();
  for (int k = 0; k < 3; ++k) {
    j.cartaErrada();
    x.app.advance(1.4);
  }
  EXPECT_EQ(fx::e(), 3);
  EXPECT_EQ(d.text("pcent"), "57%");
  EXPECT_TRUE(d.visible("tryagain"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 57);
  ASSERT_TRUE(d.tap("BtnVoltar")) << "the panel covers the board";
  x.app.runFrames(3);
  EXPECT_EQ(x.app.eng().sceneByName("CHALLENGE_5_4"), nullptr);
}

// In challenge 2 every piece of the first screen zeroes the counters when it first shows, on its
// own: the scene opens with only "Peca1" shown, then each other piece is shown over stale counters.
TEST(Desafios5, EachPieceOfChallengeTwosFirstScreenZeroesTheCounters) {
  fx::Cena x(
      [](plat::Scene& s) {
        orvik4::buildDesafio5_2(s);
        s.visit([](plat::GameObject& o) {
          if (o.get<orvik4::PecaFrase>() && o.parent()->name() == "Game2_part1" && o.name() != "Peca1")
            o.setActive(false);
        });
        plat::prefs().setInt("acertosCalc", 5);
        plat::prefs().setInt("errosCalc", 3);
      },
      0, "CHALLENGE_5_2");
  EXPECT_EQ(fx::h(), 0) << "Peca1";
  EXPECT_EQ(fx::e(), 0) << "Peca1";
  plat::GameObject* tela = x.app.eng().find("CanvasDesafio/Game2_part1");
  ASSERT_NE(tela, nullptr);
  for (const std::string peca : {"Peca2", "Peca3"}) {
    plat::GameObject* p = nullptr;
    for (plat::GameObject* o : tela->children())
      if (o->name() == peca) p = o;
    ASSERT_NE(p, nullptr) << peca;
    ASSERT_FALSE(p->activeSelf()) << peca;
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 3);
    p->setActive(true);
    x.app.runFrames(2);
    EXPECT_EQ(fx::h(), 0) << peca;
    EXPECT_EQ(fx::e(), 0) << peca;
  }
}

// A person in a chain scene: drags and taps on the screen being played, by path.
struct Jogo {
  fx::Cena& x;
  std::string tela;
  std::string p(const std::string& n) const { return "CanvasDesafio/" + tela + "/" + n; }
  void arrasta(const std::string& peca, const std::string& alvo, double espera) {
    ASSERT_TRUE(x.d.drag(p(peca), p(alvo))) << tela << ": " << peca << " -> " << alvo;
    x.app.advance(espera);
  }
  void toca(const std::string& n, double espera) {
    ASSERT_TRUE(x.d.tap(p(n))) << tela << ": " << n;
    x.app.advance(espera);
  }
  void escreve(const std::string& campo, const std::string& texto) {
    ASSERT_TRUE(x.d.clear(p(campo))) << tela << ": " << campo;
    ASSERT_TRUE(x.d.type(p(campo), texto)) << tela << ": " << campo;
  }
  void placar(int h, int e) {
    EXPECT_EQ(fx::h(), h) << "after " << tela;
    EXPECT_EQ(fx::e(), e) << "after " << tela;
  }
};

// Challenge 2: a sentence won, two lost (three wrong words each), "TWENTY" and the six rows won,
// the hands lost (three wrong checks), the board lost (three wrong cards).
void ateAsMaos2(Jogo& j) {
  j.tela = "Game2_part1";
  j.arrasta("Peca1", "Lacuna", 2.2);
  j.placar(1, 0);
  for (const char* t : {"Game2_part2", "Game2_part3"}) {
    j.tela = t;
    for (int k = 0; k < 3; ++k) j.arrasta("Peca2", "Lacuna", k == 2 ? 2.2 : 0.3);
  }
  j.placar(1, 2);
  j.tela = "Game2_part4";
  j.toca("mao", 1.3);
  j.escreve("resposta", "twenty");
  j.toca("btCheck", 3.3);
  j.placar(2, 2);
  j.tela = "Game2_part5";
  const std::vector<std::string> palavras{"bike", "pizza", "book", "scooter", "backpack", "hat"};
  for (size_t i = 0; i < palavras.size(); ++i) {
    const std::string n = std::to_string(i);
    j.escreve("linha" + n + "/campo" + n, palavras[i]);
    j.toca("btCheck", 2.2);
  }
  j.x.app.advance(0.6);
  j.placar(3, 2);
  j.tela = "Game2_part6";
}

void ateOTabuleiro2(Jogo& j) {
  ateAsMaos2(j);
  j.toca("maoEsq", 0.1);
  j.escreve("campoEsq", "dog");  // the first round is APPLE
  for (int k = 0; k < 3; ++k) j.toca("btCheck", 1.4);
  j.x.app.advance(0.6);
  j.placar(3, 3);
}

void jogaDesafio2(Jogo& j) {
  ateOTabuleiro2(j);
  fx::Jogador jogador{j.x.app, j.x.d, {"carta1", "carta2", "carta3"}};
  jogador.rola();
  for (int k = 0; k < 3; ++k) {
    jogador.cartaErrada();
    j.x.app.advance(1.4);
  }
}

// Challenge 6 up to its pairs: the first drag-and-match won, the second lost, the third won, the
// five slots.
void ateOsPares(Jogo& j) {
  j.tela = "Game2_part1";
  j.arrasta("Pecas/1", "Zonas/1", 2.2);
  j.tela = "Game2_part2";
  for (int k = 0; k < 3; ++k) j.arrasta("Pecas/1", "Zonas/2", 1.4);
  j.tela = "Game2_part3";
  j.arrasta("Pecas/2", "Zonas/2", 2.2);
  j.placar(2, 1);
  j.tela = "Game2_part4";
  j.x.app.advance(0.3);  // the pieces take their shuffled places
  for (int i = 1; i <= 5; ++i) j.arrasta("drag" + std::to_string(i), std::to_string(i), 0.1);
  j.toca("btCheck", 2.2);
  j.placar(3, 1);
  j.tela = "Game2_part5";
}

// Challenge 6: the first four screens, the six pairs and "ORANGE", and three sound pairs won, then
// the ten board rounds.
void ateOTabuleiro6(Jogo& j) {
  ateOsPares(j);
  for (int i = 0; i < 6; ++i) {
    j.toca("pares/btAudio" + std::to_string(i), 1.0);
    j.toca("pares/figura" + std::to_string(i), 2.1);
  }
  j.escreve("entrada/resposta", "orange");
  j.toca("entrada/btCheck", 1.2);
  j.placar(4, 1);
  j.tela = "Game2_part6";
  for (int i = 0; i < 3; ++i) {
    j.toca("pares/btAudio" + std::to_string(i), 1.0);
    j.toca("pares/figura" + std::to_string(i), i == 2 ? 1.2 : 2.1);
  }
  j.placar(5, 1);
}

void jogaDesafio6(Jogo& j) {
  ateOTabuleiro6(j);
  fx::Jogador jogador{j.x.app, j.x.d};
  for (int r = 0; r < 10; ++r) jogador.rodada();
  j.x.app.advance(1.0);
}

// Chains 2 and 6 played from their first screen to the score panel over the board.
TEST(Desafios5, ChallengesTwoAndSixToTheirScorePanels) {
  struct Partida {
    std::string cena;
    plat::SceneBuilder montador;
    std::function<void(Jogo&)> joga;
    int h, e;
    std::string pcent;
    bool passou;
  };
  for (const Partida& k : {Partida{"CHALLENGE_5_2", &orvik4::buildDesafio5_2, &jogaDesafio2, 3, 4, "43%", false},
                           Partida{"CHALLENGE_5_6", &orvik4::buildDesafio5_6, &jogaDesafio6, 6, 1, "86%", true}}) {
    SCOPED_TRACE(k.cena);
    fx::Cena x(k.montador, 7, k.cena);
    plat::prefs().setString("CenaChamada", k.cena);
    Jogo j{x, ""};
    k.joga(j);
    EXPECT_TRUE(x.d.visible("painelScore"));
    EXPECT_EQ(x.d.text("pcent"), k.pcent);
    EXPECT_EQ(x.d.text("acertouX"), std::to_string(k.h));
    EXPECT_EQ(x.d.text("errouX"), std::to_string(k.e));
    EXPECT_EQ(x.d.visible("congrat"), k.passou);
    EXPECT_EQ(x.d.visible("tryagain"), !k.passou);
    ASSERT_TRUE(x.d.tap("BtnVoltar")) << "the panel covers the board";
    x.app.runFrames(3);
    EXPECT_EQ(x.app.eng().sceneByName(k.cena), nullptr);
  }
}

// The boards of chains 2 and 6 write their answers in capitals, and the app's keyboard types small
// letters: "fries" typed is the right answer to FRIES, and its round's mark is drawn.
TEST(Desafios5, TheBoardsTakeAnswersTypedInSmallLetters) {
  struct Partida {
    std::string cena;
    plat::SceneBuilder montador;
    std::function<void(Jogo&)> ateOTabuleiro;
    std::array<std::string, 3> cartas;
  };
  for (const Partida& k : {Partida{"CHALLENGE_5_2", &orvik4::buildDesafio5_2, &ateOTabuleiro2, {"carta1", "carta2", "carta3"}},
                           Partida{"CHALLENGE_5_6", &orvik4::buildDesafio5_6, &ateOTabuleiro6, {"1", "2", "3"}}}) {
    SCOPED_TRACE(k.cena);
    (void)g_env;
    fx::Cena x(k.montador, 7, k.cena);
    plat::prefs().setString("CenaChamada", k.cena);
    Jogo j{x, ""};
    k.ateOTabuleiro(j);
    fx::Jogador jogador{x.app, x.d, k.cartas};
    for (int r = 0; r < 3; ++r) {
      jogador.rola();
      jogador.cartaCerta();
      const std::string esperado = jogador.esperado();
      ASSERT_EQ(esperado, plat::text::upper(esperado)) << "the answers are in capitals";
      plat::GameObject* tabuleiro = x.d.find("CanvasDesafio/Game2_part7");
      ASSERT_NE(tabuleiro, nullptr);
      plat::GameObject* marca = tabuleiro->findChild("completo" + std::to_string(r));
      ASSERT_NE(marca, nullptr);
      const plat::testkit::Drawn antes = plat::testkit::draw();
      jogador.digita(plat::text::lower(esperado));
      x.app.runFrames(3);
      const plat::testkit::Drawn depois = plat::testkit::draw();
      ASSERT_TRUE(antes.ok());
      EXPECT_TRUE(plat::testkit::changed(antes, depois, marca->worldRect()))
          << "\"" << plat::text::lower(esperado) << "\" taken: " << plat::testkit::describe(antes, depois, marca->worldRect());
      x.app.advance(3.1);
    }
  }
}

// A right drop on the first screens of chains 4 and 6 shows the placed piece's sentence from the
// table, drawn; the ordering screen's buttons read in the app's language.
TEST(Desafios5, ARightDropShowsItsSentenceAndTheOrderingButtonsAreTheAppsWords) {
  (void)g_env;
  struct Partida {
    std::string cena;
    plat::SceneBuilder montador;
    int numero;
    std::string classe;
  };
  for (const Partida& k : {Partida{"CHALLENGE_5_4", &orvik4::buildDesafio5_4, 4, "CHA_ORVI4_4_1"},
                           Partida{"CHALLENGE_5_6", &orvik4::buildDesafio5_6, 6, "CHA_ORVI4_6_1"}}) {
    SCOPED_TRACE(k.cena);
    fx::Cena x(k.montador, 7, k.cena);
    plat::prefs().setString("CenaChamada", k.cena);
    Jogo j{x, "Game2_part1"};
    const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, k.numero, k.classe);
    ASSERT_GE(a.frases.size(), 1u);
    const plat::testkit::Drawn antes = plat::testkit::draw();
    j.arrasta("Pecas/1", "Zonas/1", 0.3);
    plat::GameObject* resposta = x.d.find("CanvasDesafio/Game2_part1/textoResposta");
    ASSERT_NE(resposta, nullptr) << "the answer shows";
    EXPECT_EQ(resposta->get<plat::Text>()->text, a.frases[0].texto);
    const plat::testkit::Drawn depois = plat::testkit::draw();
    ASSERT_TRUE(depois.ok());
    EXPECT_TRUE(plat::testkit::changed(antes, depois, resposta->worldRect()))
        << plat::testkit::describe(antes, depois, resposta->worldRect());
  }
  fx::Cena x(&orvik4::buildDesafio5_6, 7, "CHALLENGE_5_6");
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_6");
  Jogo j{x, "Game2_part1"};
  j.arrasta("Pecas/1", "Zonas/1", 2.2);
  j.tela = "Game2_part2";
  for (int k = 0; k < 3; ++k) j.arrasta("Pecas/1", "Zonas/2", 1.4);
  j.tela = "Game2_part3";
  j.arrasta("Pecas/2", "Zonas/2", 2.2);
  ASSERT_TRUE(x.d.visible("CanvasDesafio/Game2_part4/btClear"));
  for (const auto& [botao, chave] : {std::pair{"btClear", "clear"}, std::pair{"btCheck", "check"}}) {
    const std::string texto = x.d.text("CanvasDesafio/Game2_part4/" + std::string(botao));
    EXPECT_EQ(texto, engine::conteudo().rotulo(chave, engine::linguaDoApp())) << botao;
  }
}

// The hands of challenge 2 are pictures alone: "It's a" shows once, beside the field of the hand
// chosen, readable, and nowhere else.
TEST(Desafios5, TheHandsWordsShowOnceBesideTheChosenField) {
  (void)g_env;
  fx::Cena x(&orvik4::buildDesafio5_2, 7, "CHALLENGE_5_2");
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_2");
  Jogo j{x, ""};
  ateAsMaos2(j);
  auto mostrados = [&](const std::string& texto) {
    int n = 0;
    x.d.find("CanvasDesafio/Game2_part6")->visit([&](plat::GameObject& o) {
      if (auto* t = o.get<plat::Text>(); t && t->isActiveAndEnabled() && t->text == texto) ++n;
    }, false);
    return n;
  };
  EXPECT_EQ(mostrados("It's a"), 0) << "no words under the hands";
  plat::GameObject* fixo = x.d.find("CanvasDesafio/Game2_part6")->findChild("fixoEsq");
  ASSERT_NE(fixo, nullptr);
  const plat::Rect r = fixo->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  j.toca("maoEsq", 0.3);
  EXPECT_EQ(mostrados("It's a"), 1);
  const plat::testkit::Drawn depois = plat::testkit::draw();
  ASSERT_TRUE(depois.ok());
  EXPECT_TRUE(plat::testkit::changed(antes, depois, r)) << "drawn beside the field: " << plat::testkit::describe(antes, depois, r);
}

// The board of challenge 6: the die rolls where it lies, then lies still; the card picked stands
// out from the other two.
TEST(Desafios5, TheDieRollsAndThePickedCardStandsOut) {
  (void)g_env;
  fx::Cena x(&orvik4::buildDesafio5_6, 7, "CHALLENGE_5_6");
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_6");
  Jogo j{x, ""};
  ateOTabuleiro6(j);
  fx::Jogador jogador{x.app, x.d};
  const std::array<const char*, 3> nomes{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
  const int i = jogador.dado();
  ASSERT_GE(i, 0);
  plat::GameObject* dado = x.d.find(nomes[static_cast<size_t>(i)]);
  ASSERT_NE(dado, nullptr);
  const plat::Rect rd = dado->worldRect();
  const plat::testkit::Drawn parado = plat::testkit::draw();
  jogador.rola();
  x.app.advance(0.2);
  const plat::testkit::Drawn rolando = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(parado, rolando, rd)) << "the die turns: " << plat::testkit::describe(parado, rolando, rd);
  x.app.advance(1.0);
  const plat::testkit::Drawn assentado = plat::testkit::draw();
  x.app.advance(0.3);
  EXPECT_FALSE(plat::testkit::changed(assentado, plat::testkit::draw(), rd)) << "then it lies still";
  std::array<plat::Rect, 3> rc;
  for (size_t k = 0; k < 3; ++k) rc[k] = x.d.find(jogador.cartas[k])->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  jogador.cartaCerta();
  x.app.runFrames(3);
  const plat::testkit::Drawn depois = plat::testkit::draw();
  // Locked, the other two wait greyed; the picked one keeps its colour, larger: its middle is
  // drawn as before, and it reaches over its old top.
  for (size_t k = 0; k < 3; ++k) {
    const plat::Rect r = rc[k];
    const plat::Rect meio{r.x + r.w * 0.35f, r.y + r.h * 0.35f, r.w * 0.3f, r.h * 0.3f};
    const plat::Rect fora{r.x + r.w * 0.3f, r.y + r.h, r.w * 0.4f, r.h * 0.05f};  // just over its top
    const bool escolhida = static_cast<int>(k) == i;
    EXPECT_EQ(plat::testkit::changed(antes, depois, meio, 0.3), !escolhida)
        << "card " << k << ": " << plat::testkit::describe(antes, depois, meio);
    EXPECT_EQ(plat::testkit::changed(antes, depois, fora), escolhida)
        << "card " << k << ": " << plat::testkit::describe(antes, depois, fora);
  }
}

// The pairs of challenge 6: a found pair is marked over its picture, so a second tap on the picture
// reaches the mark, not the picture, and counts nothing; the answer field opens at the sixth pair
// found, not at the sixth tap.
TEST(Desafios5, AFoundPairTakesNoMoreTaps) {
  fx::Cena x(&orvik4::buildDesafio5_6, 7, "CHALLENGE_5_6");
  Jogo j{x, ""};
  ateOsPares(j);
  auto* pares = x.app.eng().find("CanvasDesafio/Game2_part5")->get<orvik4::CHA_ORVI4_6_5>();
  ASSERT_NE(pares, nullptr);
  auto cobertoPor = [&](const std::string& n) {
    for (const plat::ScreenItem& i : x.d.screen())
      if (i.path.ends_with("/" + n)) return i.coveredBy;
    return std::string("<not shown>");
  };
  EXPECT_EQ(cobertoPor("figura0"), "");
  EXPECT_FALSE(x.d.visible("marca0"));
  j.toca("pares/btAudio0", 1.0);
  j.toca("pares/figura0", 2.1);
  EXPECT_EQ(pares->acertos, 1);
  // The mark lies over the picture, which still shows under it.
  EXPECT_TRUE(x.d.visible("marca0"));
  EXPECT_TRUE(x.d.visible("figura0"));
  EXPECT_NE(cobertoPor("figura0").find("marca0"), std::string::npos) << cobertoPor("figura0");
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(x.d.tap(j.p("pares/figura0"))) << "tap " << k;
    x.app.advance(2.1);
  }
  EXPECT_EQ(pares->acertos, 1);
  EXPECT_EQ(pares->erros, 0);
  EXPECT_TRUE(x.d.visible("bloqueiaInput")) << "the answer field stays covered";
  EXPECT_FALSE(x.d.tap(j.p("entrada/resposta")));
  // The other five pairs, each once, open the field.
  for (int i = 1; i < 6; ++i) {
    j.toca("pares/btAudio" + std::to_string(i), 1.0);
    j.toca("pares/figura" + std::to_string(i), 2.1);
  }
  EXPECT_EQ(pares->acertos, 6);
  EXPECT_FALSE(x.d.visible("bloqueiaInput"));
  j.escreve("entrada/resposta", "orange");
  j.toca("entrada/btCheck", 1.2);
  j.placar(4, 1);
}

}  // namespace
