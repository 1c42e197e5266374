// The chain of books 52 and 4 through its tap-the-picture screens: the closer's percentage, the
// openers and the chain start, the end-of-screen and sound forms, and each kind of tap screen.
#include <gtest/gtest.h>

#include "activities/kit/inicio_cadeia.h"
#include "activities/orvik2-3/figuras.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"

namespace {

using cadeia::Desafio;

// A tap screen with three pictures: "<nome>A", the right one ("imagemCerta" for a name-test
// screen, "<nome>Certa" tagged "certo" otherwise) and "<nome>B"; its mark, an "audio" button and its
// blocker. Right clip 1.0 s, wrong clip 0.6 s.
template <class T>
T* figura(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = cadeia::tela(pai, nome);
  auto* p = o->add<T>();
  const bool porNome = !p->nomeCerto.empty();
  p->somAcerto = cadeia::clip("certo", 1.0);
  p->somErro = cadeia::clip("errado", 0.6);
  p->tocaAudio = cadeia::fonte(o);
  const std::string nomes[3] = {nome + "A", porNome ? "imagemCerta" : nome + "Certa", nome + "B"};
  for (int i = 0; i < 3; ++i) {
    plat::Button* b = cadeia::botao(o, nomes[i], {-400.0f + 400 * i, 0, 200, 200}, {});
    if (i == 1 && !porNome) b->go().setTag("certo");
    b->onClick.add([p = p->template handle<T>(), r = b->go().handle()] { if (p) p->TestaAcerto(r.get()); });
    p->respostas.push_back(b->go().handle());
  }
  p->marca = cadeia::oculto(o, nome + "Marca");
  cadeia::botao(o, "audio", {700, 400, 100, 100}, [p = p->template handle<T>()] { if (p) p->ClickAudio(); });
  p->perguntaAudio = cadeia::clip(nome + "Pergunta", 1.5);
  p->fundoEspera = cadeia::bloqueio(o, nome + "Espera");
  return p;
}

// The unit-2 closer with its score panel.
orvik23::CHA_Orvi2_2_10* fechador(plat::GameObject* pai) {
  auto* f = figura<orvik23::CHA_Orvi2_2_10>(pai, "Game2_part10");
  f->fechamento = kit::placar(&f->go())->handle<kit::Fechamento>();
  return f;
}

struct Linha {
  int ganhos, perdidos;
  const char* pcent;
  int total;
  bool passa;
};

// `ganhos` won screens, then `perdidos` lost ones, then the closer, in a scene that starts its
// chain by itself.
void cadeiaDe(plat::Scene& s, Linha l) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::ui::node(c, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  std::vector<plat::Component*> telas;
  for (int i = 0; i < l.ganhos + l.perdidos; ++i) telas.push_back(cadeia::simples(c, "t" + std::to_string(i)));
  telas.push_back(fechador(c));
  for (size_t i = 0; i + 1 < telas.size(); ++i) static_cast<kit::Parte*>(telas[i])->proximoGame = &telas[i + 1]->go();
  telas.front()->go().setActive(true);
}

void joga(Desafio& x, Linha l) {
  for (int i = 0; i < l.ganhos + l.perdidos; ++i) {
    const std::string t = "t" + std::to_string(i);
    ASSERT_TRUE(x.d.tap(t + (i < l.ganhos ? "Ganha" : "Perde"))) << t;
    ASSERT_GT(x.ateSair(t), 0) << t;
  }
  x.app.runFrames(2);
}

TEST(CadeiaFiguras, TheCloserTurnsTheChainIntoItsScore) {
  for (Linha l : {Linha{7, 3, "70%", 70, true}, Linha{14, 6, "70%", 70, true}, Linha{2, 1, "67%", 67, false},
                  Linha{9, 4, "69%", 69, false}, Linha{10, 4, "71%", 71, true}, Linha{1, 7, "13%", 12, false},
                  Linha{5, 3, "63%", 62, false}, Linha{7, 1, "88%", 88, true}, Linha{1, 0, "100%", 100, true},
                  Linha{0, 1, "0%", 0, false}, Linha{0, 0, "0%", 0, false}}) {
    const std::string rotulo = std::to_string(l.ganhos) + "/" + std::to_string(l.perdidos);
    SCOPED_TRACE(rotulo);
    Desafio x([l](plat::Scene& s) { cadeiaDe(s, l); });
    joga(x, l);
    EXPECT_EQ(x.h(), l.ganhos);
    EXPECT_EQ(x.e(), l.perdidos);
    // The closer's own tap counts nothing; its percentage comes when the clip ends.
    ASSERT_TRUE(x.d.tap(l.ganhos % 2 ? "Game2_part10A" : "imagemCerta"));
    if (l.ganhos % 2) {
      x.app.advance(0.7);
      const auto r = x.d.tap("Game2_part10B");
      ASSERT_TRUE(r) << r.error;
      x.app.advance(0.7);
      EXPECT_FALSE(x.d.visible("painelScore")) << "two wrong taps leave the closer waiting";
      ASSERT_TRUE(x.d.tap("Game2_part10A"));
      x.app.advance(0.5);
    } else {
      x.app.advance(0.9);
    }
    EXPECT_FALSE(x.d.visible("painelScore")) << "before the clip ends";
    x.app.advance(0.2);
    ASSERT_TRUE(x.d.visible("painelScore"));
    EXPECT_EQ(x.d.text("pcent"), l.pcent);
    EXPECT_EQ(x.d.text("acertouX"), std::to_string(l.ganhos));
    EXPECT_EQ(x.d.text("errouX"), std::to_string(l.perdidos));
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), l.total);
    EXPECT_EQ(x.d.visible("congrat"), l.passa);
    EXPECT_EQ(x.d.visible("tryagain"), !l.passa);
    EXPECT_EQ(x.h(), l.ganhos);
    EXPECT_EQ(x.e(), l.perdidos);
    EXPECT_TRUE(x.ativo("Game2_part10")) << "the closer stays with its panel";
  }
}

TEST(CadeiaFiguras, TheCloserReportsOnceByTheRoadItWasOpenedBy) {
  for (const char* adv : {"S", "N", "s", ""}) {
    SCOPED_TRACE(std::string("ComAdventure \"") + adv + "\"");
    Desafio x([](plat::Scene& s) { cadeiaDe(s, Linha{2, 1, "", 0, false}); }, adv);
    const std::string retorno = "retornouDoDidatico" + navigation::progresso::sufixoJogador();
    plat::prefs().setString(retorno, "N");
    joga(x, Linha{2, 1, "", 0, false});
    ASSERT_TRUE(x.d.tap("imagemCerta"));
    x.app.advance(1.1);
    ASSERT_TRUE(x.d.visible("painelScore"));
    // Later taps on the closer change nothing.
    x.d.tap("imagemCerta");
    x.app.advance(1.1);
    EXPECT_EQ(x.relatorios(), 1);
    EXPECT_EQ(plat::prefs().getString(retorno), std::string(adv) == "S" ? "S" : "N");
  }
}

// Opener of unit 1, then screens 2 and 3 (question at start), 5/6 and 2/8.
void unidade1(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  auto* a = figura<orvik23::CHA_Orvi2_1>(c, "Game1_part1");
  auto* b = figura<orvik23::CHA_Orvi2_2>(c, "Game1_part2");
  auto* q = figura<orvik23::CHA_Orvi2_3>(c, "Game1_part3");
  auto* f = figura<orvik23::CHA_Orvi2_5_6>(c, "Game2_part6");
  auto* g = figura<orvik23::CHA_Orvi2_2_8>(c, "Game2_part8");
  g->perguntaAudio = cadeia::clip("instrucao", 0.8);
  cadeia::botao(&g->go(), "instrucao", {-700, 400, 100, 100},
                [h = g->handle<orvik23::CHA_Orvi2_2_8>()] { if (h) h->tocouSom(); });
  g->fundoEspera->setSiblingIndex(static_cast<int>(g->go().childCount()) - 1);
  auto* fim = cadeia::simples(c, "Proximo");
  cadeia::encadeia(a, b, q, f, g, fim);
}

TEST(CadeiaFiguras, NameTestScreensHandOverWhenTheClipEnds) {
  plat::clearLog();
  Desafio x(unidade1);
  // The opener zeroed the stale counters and said so twice.
  EXPECT_EQ(x.h(), 0);
  EXPECT_EQ(x.e(), 0);
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l == "RESSETANDO VALORES (ZERO ESPERADO): 0";
  EXPECT_EQ(linhas, 2);

  // The opener: a right tap shows the mark and hands over as the right clip ends, counting nothing.
  ASSERT_TRUE(x.d.tap("Game1_part1A"));
  EXPECT_FALSE(x.d.tap("imagemCerta")) << "the blocker is up while the wrong clip plays";
  x.app.advance(0.62);
  ASSERT_TRUE(x.d.tap("imagemCerta"));
  EXPECT_TRUE(x.d.visible("Game1_part1Marca"));
  EXPECT_NEAR(x.ateSair("Game1_part1"), 1.0, 0.05);
  EXPECT_TRUE(x.ativo("Game1_part2"));
  // Screen 2: three wrong taps; the third hands over only when its clip ends.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(x.d.tap("Game1_part2B"));
    x.app.advance(0.62);
    EXPECT_TRUE(x.ativo("Game1_part2")) << i;
  }
  ASSERT_TRUE(x.d.tap("Game1_part2A"));
  EXPECT_NEAR(x.ateSair("Game1_part2"), 0.6, 0.05);
  EXPECT_EQ(x.h(), 0);
  EXPECT_EQ(x.e(), 0) << "the first two screens never count";

  // Screen 3 plays its question at start behind the blocker, its "audio" button off meanwhile.
  x.app.runFrames(2);
  EXPECT_EQ(x.tocou("Game1_part3Pergunta").size(), 1u);
  EXPECT_TRUE(x.d.visible("Game1_part3Espera"));
  EXPECT_FALSE(x.d.tap("imagemCerta"));
  x.app.advance(1.55);
  EXPECT_FALSE(x.d.visible("Game1_part3Espera"));
  // The replay takes the button off for the clip's length.
  ASSERT_TRUE(x.d.tap("audio"));
  EXPECT_FALSE(x.d.find("audio")->get<plat::Button>()->interactable);
  x.app.advance(1.55);
  EXPECT_TRUE(x.d.find("audio")->get<plat::Button>()->interactable);
  EXPECT_EQ(x.tocou("Game1_part3Pergunta").size(), 2u);
  // A right tap counts at the hand-over.
  ASSERT_TRUE(x.d.tap("imagemCerta"));
  x.app.advance(0.5);
  EXPECT_EQ(x.h(), 0);
  x.app.advance(0.55);
  EXPECT_EQ(x.h(), 1);
  EXPECT_FALSE(x.ativo("Game1_part3"));

  // 5/6: the win counts as the right clip starts.
  x.app.runFrames(2);
  ASSERT_TRUE(x.d.tap("imagemCerta"));
  EXPECT_EQ(x.h(), 2);
  EXPECT_NEAR(x.ateSair("Game2_part6"), 1.0, 0.05);
  EXPECT_EQ(x.h(), 2);

  // 2/8: its instruction behind the blocker; three wrong taps count nothing.
  x.app.runFrames(2);
  ASSERT_TRUE(x.d.tap("instrucao"));
  EXPECT_EQ(x.tocou("instrucao").size(), 1u);
  EXPECT_FALSE(x.d.tap("Game2_part8A"));
  x.app.advance(0.85);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(x.d.tap("Game2_part8A")) << i;
    x.app.advance(0.65);
  }
  EXPECT_FALSE(x.ativo("Game2_part8"));
  EXPECT_TRUE(x.ativo("Proximo"));
  EXPECT_EQ(x.h(), 2);
  EXPECT_EQ(x.e(), 0);
}

// Unit 4 screen 8 with its triangles, then unit 2 screen 3 with its colouring, sharing nothing.
void etiquetas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::ui::node(c, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  auto* t = figura<orvik23::CHA_Orvi2_4_8>(c, "Game2_part8");
  for (int i = 0; i < 3; ++i) t->ideias.push_back(cadeia::oculto(&t->go(), "triangulo" + std::to_string(i)));
  t->fundoEspera->setSiblingIndex(static_cast<int>(t->go().childCount()) - 1);
  t->somAcerto = cadeia::clip("certo", 0.4);
  auto* cor = figura<orvik23::CHA_Orvi2_2_3>(c, "Game2_part3");
  auto colore = [h = cor->handle<orvik23::CHA_Orvi2_2_3>()](plat::Button* b) {
    b->onClick.add([h, o = b->go().handle()] { if (h) h->ApareceCor(o.get()); });
  };
  for (int i = 1; i <= 4; ++i) {
    cor->listImgCor.push_back(cadeia::oculto(&cor->go(), "cor" + std::to_string(i)));
    colore(cadeia::botao(&cor->go(), std::to_string(i), {-600.0f + 150 * i, -400, 100, 100}, {}));
  }
  colore(cadeia::botao(&cor->go(), "9", {300, -400, 100, 100}, {}));
  colore(cadeia::botao(&cor->go(), "pincel", {450, -400, 100, 100}, {}));
  cor->txtGuardado = cadeia::oculto(&cor->go(), "txtGuardado");
  cor->fundoEspera->setSiblingIndex(static_cast<int>(cor->go().childCount()) - 1);
  cadeia::encadeia(t, cor, cadeia::simples(c, "Proximo"));
}

TEST(CadeiaFiguras, TagTestScreensCountAtTheTapAndHandOverAfterTheirWait) {
  Desafio x(etiquetas);
  // The triangles come 0.2 s apart behind the blocker.
  EXPECT_TRUE(x.d.visible("Game2_part8Espera"));
  EXPECT_FALSE(x.d.visible("triangulo1"));
  x.app.advance(0.3);
  EXPECT_TRUE(x.d.visible("triangulo1"));
  EXPECT_FALSE(x.d.visible("triangulo2"));
  x.app.advance(0.35);
  EXPECT_TRUE(x.d.visible("triangulo2"));
  EXPECT_FALSE(x.d.visible("Game2_part8Espera"));
  // A right tap counts at once; its clip (0.4 s) ends before the 2 s wait, and a second right tap
  // in between adds nothing.
  {
    const auto r = x.d.tap("Game2_part8Certa");
    ASSERT_TRUE(r) << r.error;
  }
  EXPECT_EQ(x.h(), 1);
  x.app.advance(0.5);
  ASSERT_TRUE(x.d.tap("Game2_part8Certa"));
  EXPECT_EQ(x.h(), 1);
  EXPECT_NEAR(x.ateSair("Game2_part8") + 0.5, 2.0, 0.05);
  EXPECT_TRUE(x.ativo("Game2_part3"));

  // The colouring: names are 1-based; a name outside the list or not a number shows nothing.
  x.app.runFrames(2);
  ASSERT_TRUE(x.d.tap("1"));
  EXPECT_TRUE(x.d.visible("cor1"));
  ASSERT_TRUE(x.d.tap("9"));
  ASSERT_TRUE(x.d.tap("pincel"));
  for (int i = 2; i < 20; ++i) {
    ASSERT_TRUE(x.d.tap("4"));
    EXPECT_FALSE(x.d.visible("txtGuardado")) << i;
  }
  EXPECT_TRUE(x.d.visible("cor4"));
  EXPECT_FALSE(x.d.visible("cor2"));
  ASSERT_TRUE(x.d.tap("4"));
  EXPECT_TRUE(x.d.visible("txtGuardado")) << "the 20th colour tap, wherever it fell";
  // The third wrong tap counts a loss and hands over 0.5 s later.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(x.d.tap("Game2_part3A"));
    x.app.advance(0.65);
  }
  ASSERT_TRUE(x.d.tap("Game2_part3B"));
  EXPECT_EQ(x.e(), 1);
  EXPECT_NEAR(x.ateSair("Game2_part3"), 0.5, 0.05);
  EXPECT_TRUE(x.ativo("Proximo"));
}

}  // namespace
