// The challenge scenes of units 1, 3 and 5 of book 5, opened over a menu and played through their
// seven screens by taps, typing and drags to the score panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/escolhas.h"
#include "activities/orvik4/fechadoras.h"
#include "activities/orvik4/refeitas.h"
#include "activities/orvik4/respostas_digitadas.h"
#include "activities/orvik4/telas5.h"
#include "activities/orvik4/scenes.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"
#include "platform/store/assets.h"
#include "platform/front/frame_check.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"

namespace {

struct Desafio5 {
  plat::TestApp app;
  plat::Driver d{app};
  std::string cena;

  explicit Desafio5(int n) : cena("CHALLENGE_5_" + std::to_string(n)) {
    orvik4::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setInt("livroEscolhido", 5);
    plat::prefs().setString("CodAluno", "1002");
    plat::prefs().setString("ComAdventure", "N");
    plat::prefs().setString("CenaChamada", cena);
    plat::prefs().setInt("acertosCalc", 4);
    plat::prefs().setInt("errosCalc", 4);
    // The waits below are written for a wrong-answer clip of this length, whatever the pack's lasts.
    plat::assets().addClip("Sons/orvik4/erro", 1.255);
    app.load("menu");
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(3);
  }
  ~Desafio5() { plat::Registry::clear(); }
  std::string cenas() {
    std::string s;
    for (const auto& i : d.screen()) s += i.line() + "\n";
    return s;
  }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
  template <class T>
  T* tela(const std::string& n) {
    plat::GameObject* o = app.eng().find(n);
    return o ? o->get<T>() : nullptr;
  }
  void toca(const std::string& n) {
    auto r = d.tap(n);
    ASSERT_TRUE(r) << n << ": " << r.error;
  }
  void arrasta(const std::string& peca, const std::string& zona) {
    auto r = d.drag(peca, zona);
    ASSERT_TRUE(r) << peca << ": " << r.error;
    app.advance(1.4);
  }
  void digita(const std::string& campo, const std::string& texto, const std::string& check) {
    ASSERT_TRUE(d.clear(campo));
    ASSERT_TRUE(d.type(campo, texto));
    toca(check);
  }
  // Waits for the running screen to hand over to `proxima`.
  void passaA(const std::string& proxima, double limite = 8) {
    ASSERT_TRUE(app.runUntil([&] { return ativo(proxima); }, limite)) << "no " << proxima;
    app.runFrames(2);
  }

  // ---- how a child wins or loses each kind of screen
  // The redone letter game of challenge 1: each word as it opens, its letters tapped, or (the
  // first `falhas` words) failed by three letters that are in none of the words.
  void letrasRefeitas(int falhas) {
    auto* t = tela<orvik4::Cha_orvi4_1>("Cha_orvi4_1");
    ASSERT_NE(t, nullptr);
    for (int w = 0; w < 6; ++w) {
      const auto palavra = t->Palavras[static_cast<size_t>(t->refRodada)];
      std::set<std::string> tocadas;
      if (w < falhas) {
        for (const char* l : {"Z", "Q", "X"}) {
          toca(std::string("Cha_orvi4_1/") + l);
          app.advance(0.1);
        }
      } else {
        for (size_t k = 1; k < palavra.size(); ++k)
          if (!palavra[k].empty() && tocadas.insert(palavra[k]).second) {
            toca("Cha_orvi4_1/" + palavra[k]);
            app.advance(0.1);
          }
      }
      ASSERT_TRUE(app.runUntil([&] { return !ativo("Cha_orvi4_1") || t->rodadaAtual > w; }, 6)) << "word " << w;
    }
  }
  // The balloons: in each round the balloon that says the round's first sentence dropped on the
  // target, or another one dropped three times.
  void baloes(bool ganha) {
    auto* t = tela<orvik4::Cha_orvi4_2>("Game1_2");
    ASSERT_NE(t, nullptr);
    for (int r = 0; r < 3; ++r) {
      int certo = 0;
      for (int k = 0; k < 3; ++k)
        if (t->audioSeq[static_cast<size_t>(k)] == t->respostas[static_cast<size_t>(r)]) certo = k;
      const std::string balao = "Game1_2/" + std::to_string((ganha ? certo : (certo + 1) % 3) + 1);
      for (int i = 0; i < (ganha ? 1 : 3); ++i) arrasta(balao, "Game1_2/Alvo");
      ASSERT_TRUE(app.runUntil([&] { return !ativo("Game1_2") || t->rodadaAtual > r; }, 6)) << "round " << r;
    }
  }
  void perdeArraste(const std::string& errada) {
    for (int i = 0; i < 3; ++i) arrasta(errada, "Zona1");
  }
  // The school objects, by the picture shown: six named right, or six wrong twice.
  void objetos(bool ganha) {
    auto* t = tela<orvik4::Orvi4_1_part5>("Orvi4_1_part5");
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 6 && ativo("Orvi4_1_part5"); ++i) {
      const auto q = static_cast<size_t>(t->OrdemPerguntas[static_cast<size_t>(t->Rodada)]);
      digita("InputTexto", ganha ? t->Respostas[q][11] : "zzz", "BotaoCheck");
      app.advance(2.1);
    }
  }
  void perdeObjetos() { objetos(false); }
  // The dice: each throw read right, or every round lost.
  void dados(bool ganha) {
    auto* t = tela<orvik4::Orvi4_1_part6>("Orvi4_1_part6");
    ASSERT_NE(t, nullptr);
    for (int r = 0; r < 3; ++r) {
      toca("BotaoMao");
      app.advance(1.1);
      for (int i = 0; i < (ganha ? 1 : 2); ++i) {
        const auto certa = t->RespostasCertas[static_cast<size_t>(t->OrdemDados[static_cast<size_t>(t->Rodada)])];
        digita("Resposta", ganha ? certa : "zero", "Check");
        app.advance(1.4);
      }
    }
  }
  void perdeDados() { dados(false); }
  // Each noun heard and answered as it was heard: all six right; or the wrong word three times.
  void istoOuAquilo(bool ganha) {
    auto* t = tela<orvik4::Orvi4_1_part7>("Orvi4_1_part7");
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 6 && t->AcertosRodada + t->ErrosRodada < (ganha ? 6 : 3); ++i) {
      toca("Audio" + std::to_string(i));
      app.advance(1.6);
      const std::string certa = t->PalavraCerta[static_cast<size_t>(t->OrdemSubstantivos[static_cast<size_t>(i)])];
      toca((certa == "this") == ganha ? "BotaoResposta1" : "BotaoResposta2");
      app.advance(1.3);
    }
  }
  void placar(const std::string& pcent, int feitas) {
    ASSERT_TRUE(app.runUntil([&] { return d.visible("painelScore"); }, 5)) << h() << " " << e() << "\n" << cenas();
    EXPECT_EQ(d.text("pcent"), pcent);
    EXPECT_EQ(h() + e(), feitas);
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), std::stoi(pcent));
  }
};

// Challenge 1 follows its table: the redone letter game (a count per word), the balloons (a count
// per round) and six more screens, one count each.
TEST(Desafio5_1, EightScreensCountedToTheScore) {
  struct Caso {
    std::set<int> perdidas;  // the screens lost, 1 to 8
    const char* pcent;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{{1}, "87%", "congrat"}, Caso{{1, 2, 3, 6, 7, 8}, "40%", "tryagain"},
                        Caso{{}, "100%", "congrat"}}) {
    SCOPED_TRACE(c.pcent);
    Desafio5 x(1);
    EXPECT_TRUE(x.d.visible("Cha_orvi4_1")) << "the letter game opens the challenge";
    for (const char* n : {"Game1_2", "Orvi4_1_part2", "Orvi4_1_part3", "ORVI4_1_part4", "Orvi4_1_part5",
                          "Orvi4_1_part6", "Orvi4_1_part7", "Orvi4_1_part1"})
      EXPECT_FALSE(x.ativo(n)) << n;
    EXPECT_EQ(x.h() + x.e(), 0) << "the opener zeroes the counters";
    EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), 1) << "the start record";
    auto perde = [&](int tela) { return c.perdidas.count(tela) > 0; };
    // What screen k adds: the letter game 6 words (two failed when lost), the balloons 3 rounds
    // (all lost when lost), every other screen one count.
    auto soma = [&](int k) {
      if (k == 1) return perde(1) ? std::pair{4, 2} : std::pair{6, 0};
      if (k == 2) return perde(2) ? std::pair{0, 3} : std::pair{3, 0};
      return perde(k) ? std::pair{0, 1} : std::pair{1, 0};
    };
    int totalH = 0, totalE = 0;
    for (int k = 1; k <= 8; ++k) {
      totalH += soma(k).first;
      totalE += soma(k).second;
    }
    // After screen k: what screens 1 to k added.
    auto contado = [&](int k) {
      int hh = 0, ee = 0;
      for (int i = 1; i <= k; ++i) {
        hh += soma(i).first;
        ee += soma(i).second;
      }
      EXPECT_EQ(x.e(), ee) << "after screen " << k;
      EXPECT_EQ(x.h(), hh) << "after screen " << k;
    };
    x.letrasRefeitas(perde(1) ? 2 : 0);
    x.passaA("Game1_2");
    contado(1);
    x.baloes(!perde(2));
    x.passaA("Orvi4_1_part2");
    contado(2);
    if (perde(3)) x.perdeArraste("this"); else x.arrasta("that", "Zona1");
    x.passaA("Orvi4_1_part3");
    contado(3);
    x.arrasta("computer", "Zona1");
    x.passaA("ORVI4_1_part4");
    contado(4);
    x.arrasta("don't", "Zona1");
    x.passaA("Orvi4_1_part5");
    contado(5);
    x.objetos(!perde(6));
    x.passaA("Orvi4_1_part6");
    contado(6);
    x.dados(!perde(7));
    x.passaA("Orvi4_1_part7");
    contado(7);
    x.istoOuAquilo(!perde(8));
    x.placar(c.pcent, totalH + totalE);
    contado(8);
    // What the child reads at the end, uncovered: the percentage, both counts, the message, Back.
    for (const char* n : {"pcent", "acertouX", "errouX", c.mensagem, "BtnVoltar"}) {
      bool visto = false;
      for (const plat::ScreenItem& i : x.d.screen())
        if (i.path.ends_with(std::string("/") + n)) {
          visto = true;
          EXPECT_EQ(i.coveredBy, "") << n;
        }
      EXPECT_TRUE(visto) << n << "\n" << x.cenas();
    }
    EXPECT_EQ(x.d.text("acertouX"), std::to_string(totalH));
    EXPECT_EQ(x.d.text("errouX"), std::to_string(totalE));
    EXPECT_FALSE(x.d.visible(std::string(c.mensagem) == "congrat" ? "tryagain" : "congrat"));
    // The panel's back closes the scene.
    x.toca("BtnVoltar");
    x.app.runFrames(3);
    EXPECT_FALSE(x.ativo("Placar"));
  }
}

// The dice screen of challenge 1, reached by play: its title is the table's, in the app's
// language, and says what it takes; the number in figures is taken as well as in words.
TEST(Desafio5_1, TheDiceTitleSaysWhatItTakesAndFiguresAreTaken) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Desafio5 x(1);
  x.letrasRefeitas(0);
  x.passaA("Game1_2");
  x.baloes(true);
  x.passaA("Orvi4_1_part2");
  x.arrasta("that", "Zona1");
  x.passaA("Orvi4_1_part3");
  x.arrasta("computer", "Zona1");
  x.passaA("ORVI4_1_part4");
  x.arrasta("don't", "Zona1");
  x.passaA("Orvi4_1_part5");
  EXPECT_EQ(x.d.text("Orvi4_1_part5Titulo"), engine::textoDaInstrucao("name_picture"));
  x.objetos(true);
  x.passaA("Orvi4_1_part6");
  const std::string titulo = x.d.text("Orvi4_1_part6Titulo");
  EXPECT_EQ(titulo, engine::textoDaInstrucao("dice_number"));
  EXPECT_EQ(titulo, engine::conteudo().instrucao("dice_number", "pt")) << "the app's language";
  EXPECT_NE(titulo.find("algarismos"), std::string::npos) << "it says figures are taken: " << titulo;
  plat::GameObject* t = x.d.find("Orvi4_1_part6Titulo");
  ASSERT_NE(t, nullptr);
  const plat::testkit::Drawn f = plat::testkit::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_GE(plat::testkit::contrast(f, t->worldRect()), 3.0) << "the title is drawn, readable";
  auto* dados = x.tela<orvik4::Orvi4_1_part6>("Orvi4_1_part6");
  ASSERT_NE(dados, nullptr);
  for (int r = 0; r < 3; ++r) {
    x.toca("BotaoMao");
    x.app.advance(1.1);
    const auto i = static_cast<size_t>(dados->OrdemDados[static_cast<size_t>(dados->Rodada)]);
    x.digita("Resposta", dados->RespostasEmAlgarismos[i], "Check");
    x.app.advance(1.4);
    EXPECT_EQ(dados->AcertosRodada, r + 1) << dados->RespostasEmAlgarismos[i] << " for " << dados->RespostasCertas[i];
  }
  x.passaA("Orvi4_1_part7");
}

// The balloons of challenge 1: the balloon dropped right goes from the screen, string and all,
// as its sentence shows; the next round has its three balloons again, each drawn.
TEST(Desafio5_1, AWonBalloonGoesStringAndAll) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Desafio5 x(1);
  x.letrasRefeitas(0);
  x.passaA("Game1_2");
  auto* t = x.tela<orvik4::Cha_orvi4_2>("Game1_2");
  ASSERT_NE(t, nullptr);
  int certo = 0;
  for (int k = 0; k < 3; ++k)
    if (t->audioSeq[static_cast<size_t>(k)] == t->respostas[0]) certo = k;
  const std::string balao = "Game1_2/" + std::to_string(certo + 1);
  plat::GameObject* b = x.d.find(balao);
  ASSERT_NE(b, nullptr);
  plat::GameObject* fita = b->findChild("Fita");
  ASSERT_NE(fita, nullptr);
  const plat::Rect rb = b->worldRect(), rf = fita->worldRect();
  const plat::testkit::Drawn antes = plat::testkit::draw();
  ASSERT_TRUE(x.d.drag(balao, "Game1_2/Alvo"));
  x.app.runFrames(3);
  EXPECT_FALSE(b->activeInHierarchy()) << "the balloon goes";
  const plat::testkit::Drawn depois = plat::testkit::draw();
  ASSERT_TRUE(depois.ok());
  EXPECT_TRUE(plat::testkit::changed(antes, depois, rb, 0.2)) << plat::testkit::describe(antes, depois, rb);
  EXPECT_TRUE(plat::testkit::changed(antes, depois, rf, 0.2)) << "and its string: " << plat::testkit::describe(antes, depois, rf);
  ASSERT_TRUE(x.app.runUntil([&] { return t->rodadaAtual == 1; }, 5));
  x.app.runFrames(2);
  const plat::testkit::Drawn proxima = plat::testkit::draw();
  for (int k = 1; k <= 3; ++k) {
    plat::GameObject* o = x.d.find("Game1_2/" + std::to_string(k));
    ASSERT_NE(o, nullptr) << k;
    EXPECT_TRUE(o->activeInHierarchy()) << k;
    // A flat balloon: few colours, but more than a fill or an outlined box.
    EXPECT_TRUE(plat::testkit::showsPicture(proxima, o->worldRect(), 4)) << "balloon " << k << " drawn";
  }
}

// Challenge 3 up to its closer: the letters lost, part 2 won, part 3 lost, parts 4 to 6 won.
void ateOFechador3(Desafio5& x) {
  for (int p = 0; p < 4; ++p)
    for (const char* l : {"Z2", "Q2", "X2", "J2"}) {
      x.toca(l);
      x.app.advance(1.6);
    }
  EXPECT_EQ(x.e(), 1);
  x.passaA("Orvi4_3_part2");
  x.arrasta("snail", "Zona1");
  x.app.advance(2.0);
  EXPECT_TRUE(x.ativo("Orvi4_3_part2")) << "4 s";
  x.passaA("Orvi4_3_part3");
  x.perdeArraste("am");
  x.passaA("Orvi4_3_part4");
  x.arrasta("see", "Zona1");
  x.arrasta("fly", "Zona2");
  x.passaA("Orvi4_3_part5");
  auto* m = x.tela<orvik4::Orvi4_3_part5>("Orvi4_3_part5");
  ASSERT_NE(m, nullptr);
  x.toca("BotaoSom");
  x.app.advance(2.0);
  x.toca("Mochila");
  x.app.advance(1.4);
  const int r = m->PosicaoRespostas[0];
  for (int i = 0; i < 3; ++i) {
    x.toca(m->Opcoes[static_cast<size_t>(r)][3] == "Sim" ? "BotaoNao" : "BotaoSim");
    x.app.advance(1.4);
  }
  x.passaA("Orvi4_3_part6");
  x.toca("BotaoJarro");
  x.app.advance(1.0);
  x.toca("N30");
  x.passaA("Orvi4_3_part7");
  EXPECT_EQ(x.h(), 3);
  EXPECT_EQ(x.e(), 3);
}

TEST(Desafio5_3, PlaysThroughToTheScore) {
  Desafio5 x(3);
  EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), 3);
  ateOFechador3(x);
  x.toca("Audio0");
  x.app.advance(2.0);
  // The piece by its path: the verb slot takes the name of the verb expected.
  for (int i = 0; i < 3; ++i) x.arrasta("Canvas/Orvi4_3_part7/see", "Substantivo");
  x.placar("43%", 7);
}

// The sentences of challenge 3's closer, built as a child builds them: each noun picture dragged
// across a verb card on its way to the noun slot (overlapping both for a while), each verb onto the
// verb slot. Every drop is judged where it ends, and every piece is reached by a name without
// blanks, as the runner names it; the slot shows the word.
TEST(Desafio5_3, EachDropIsJudgedWhereItEnds) {
  Desafio5 x(3);
  ateOFechador3(x);
  auto* t = x.tela<orvik4::Orvi4_3_part7>("Orvi4_3_part7");
  ASSERT_NE(t, nullptr);
  const std::map<std::string, std::string> nomes{
      {"my pet", "my_pet"}, {"a hat", "a_hat"}, {"fries", "fries"}, {"beans", "beans"}, {"a uniform", "a_uniform"}};
  for (const plat::Obj& p : t->BotoesSubstantivo) EXPECT_EQ(p->name().find(' '), std::string::npos) << p->name();
  auto livre = [&] { return !x.ativo("Orvi4_3_part7Bloqueio") && !x.ativo("Orvi4_3_part7BloqueioBaixo"); };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    x.toca("Audio" + std::to_string(i));
    ASSERT_TRUE(x.app.runUntil(livre, 10));
    const auto k = static_cast<size_t>(t->OrdemSubstantivos[static_cast<size_t>(i)]);
    const std::string substantivo = t->NomeSubstantivo[k];
    const std::string verbo = t->PalavraCerta[k];
    plat::GameObject* peca = x.d.find(nomes.at(substantivo));
    ASSERT_NE(peca, nullptr) << substantivo;
    if (i % 2 == 0) {
      // Over the verb card that stands in the middle, then on to the noun slot.
      plat::GameObject* carta = t->BotoesVerbo[1].get();
      kit::teste::arrastaPor(x.app, x.d, peca, {x.d.screenPoint(carta), x.d.screenPoint(x.d.find("Substantivo"))});
      x.app.advance(0.2);
    } else {
      x.arrasta(nomes.at(substantivo), "Substantivo");  // by name, as the runner's "drag" gives it
    }
    EXPECT_EQ(x.d.text("LocalTextoSubstantivo"), substantivo);
    EXPECT_TRUE(x.d.visible("LocalTextoSubstantivo"));
    EXPECT_FALSE(x.d.visible(nomes.at(substantivo))) << "the noun sits in its slot";
    EXPECT_EQ(t->ErrosRodada, 0);
    x.arrasta("Canvas/Orvi4_3_part7/" + verbo, "Canvas/Orvi4_3_part7/PainelFrase/" + verbo);
    ASSERT_TRUE(x.app.runUntil(livre, 10));
  }
  x.placar("57%", 7);
}

// "Describe your picture" shows the picture it speaks of; a word placed right stands in its
// sentence only: the piece's own label goes with it.
TEST(Desafio5_5, ThePictureToDescribeAndThePlacedWordOnlyInItsSentence) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
  Desafio5 x(5);
  for (const char* l : {"U", "M", "A", "N", "J", "A", "P", "N", "F", "A", "S", "I", "G"}) {
    x.toca(std::string("Bt") + l);
    x.app.advance(1.6);
  }
  x.passaA("Orvi4_5_part2");
  plat::GameObject* tela = x.d.find("Orvi4_5_part2");
  ASSERT_NE(tela, nullptr);
  auto mostrados = [&](const std::string& texto) {
    int n = 0;
    tela->visit([&](plat::GameObject& o) {
      if (auto* t = o.get<plat::Text>(); t && t->isActiveAndEnabled() && t->text.find(texto) != std::string::npos) ++n;
    }, false);
    return n;
  };
  const plat::testkit::Drawn antes = plat::testkit::draw();
  ASSERT_TRUE(antes.ok());
  for (const char* n : {"Orvi4_5_part2/Desenho/Casaco", "Orvi4_5_part2/Desenho/Cachorro"}) {
    plat::GameObject* o = x.d.find(n);
    ASSERT_NE(o, nullptr) << n;
    EXPECT_TRUE(plat::testkit::showsPicture(antes, o->worldRect())) << n;
  }
  plat::GameObject* peca = x.d.find("Orvi4_5_part2/Describe");
  ASSERT_NE(peca, nullptr);
  const plat::Rect r = peca->worldRect();
  EXPECT_EQ(mostrados("Describe"), 1);
  x.arrasta("Describe", "Zona1");
  EXPECT_EQ(x.d.text("Resposta1"), "Describe your picture.");
  EXPECT_EQ(mostrados("Describe"), 1) << "once: in the sentence";
  const plat::testkit::Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(antes, depois, r)) << "the piece is gone from where it was: "
                                                            << plat::testkit::describe(antes, depois, r);
}

TEST(Desafio5_5, SixScreensWonAndTheBubblesLostGive86) {
  Desafio5 x(5);
  for (const char* l : {"U", "M", "A", "N", "J", "A", "P", "N", "F", "A", "S", "I", "G"}) {
    x.toca(std::string("Bt") + l);
    x.app.advance(1.6);
  }
  x.passaA("Orvi4_5_part2");
  EXPECT_EQ(x.h(), 1);
  x.arrasta("Describe", "Zona1");
  x.arrasta("under", "Zona2");
  x.passaA("Orvi4_5_part3");
  x.arrasta("Where", "Zona1");
  x.arrasta("left", "Zona2");
  x.passaA("Orvi4_5_part4");
  x.arrasta("dive", "Zona1");
  x.passaA("Orvi4_5_part5");
  x.app.advance(25.1);
  for (int i = 0; i < 3; ++i) {
    x.digita("Resposta", "50", "BotaoCheck");
    x.app.advance(1.4);
  }
  x.passaA("Orvi4_5_part6");
  EXPECT_EQ(x.h(), 4);
  EXPECT_EQ(x.e(), 1);
  auto* f = x.tela<orvik4::Orvi4_5_part6>("Orvi4_5_part6");
  ASSERT_NE(f, nullptr);
  auto opcao = [&](const std::string& texto) {
    for (int k = 0; k < 12; ++k)
      if (x.d.text("Opcao" + std::to_string(k)) == texto) return "Opcao" + std::to_string(k);
    return std::string("?");
  };
  for (int i = 0; i < 6; ++i) {
    x.toca("Audio" + std::to_string(i));
    x.app.advance(2.8);
    const size_t s = static_cast<size_t>(f->OrdemPerguntas[static_cast<size_t>(i)]);
    x.toca(opcao(f->PrimeiraParte[s]));
    x.toca(opcao(f->SegundaParte[s]));
    x.app.advance(1.2);
  }
  x.passaA("Orvi4_5_part7");
  auto* a = x.tela<orvik4::Orvi4_5_part7>("Orvi4_5_part7");
  ASSERT_NE(a, nullptr);
  for (int r = 0; r < 6; ++r) {
    x.toca("Escolhe1");
    x.digita("Input1", a->RespostasCertas[static_cast<size_t>(a->OrdemRespostas[static_cast<size_t>(r)])], "Confere");
    x.app.advance(1.3);
  }
  EXPECT_FALSE(x.d.visible("FundoImagem"));
  EXPECT_FALSE(x.d.visible("Voltar"));
  x.placar("86%", 7);
  EXPECT_TRUE(x.d.visible("congrat"));
}

}  // namespace

namespace {

// A screen inserted into a chain's table by one row stands between its neighbours.
TEST(Desafio5_1, ARowInsertedIntoTheTableJoinsTheChain) {
  std::vector<orvik4::TelaDaCadeia> t = orvik4::cadeia5_1();
  t.insert(t.begin() + 1, {"Jarro", [](orvik4::Desafio& d, const std::string& n) {
                             orvik4::Orvi4_3_part6* j = orvik4::telaOrvi4_3_part6(d.canvas, n);
                             plat::Comp<orvik4::Orvi4_3_part6> h = j;
                             return orvik4::TelaMontada{&j->go(), [h](plat::GameObject* p) {
                                                          if (h) h->ProximoJogo = p;
                                                        }};
                           }});
  plat::Registry::addScene("CHALLENGE_5_1", [t](plat::Scene& s) { orvik4::montaDesafio(s, 1, t); });
  Desafio5 x(1);
  x.letrasRefeitas(0);
  x.passaA("Jarro");
  EXPECT_FALSE(x.ativo("Game1_2"));
  x.toca("BotaoJarro");
  x.app.advance(1.0);
  x.toca("N30");
  x.passaA("Game1_2");
  EXPECT_EQ(x.h(), 7) << "six words and the jar";
  EXPECT_EQ(x.e(), 0);
}

}  // namespace
