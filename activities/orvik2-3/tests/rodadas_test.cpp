// Round screens of book 4 in fixture chains, played through their sample screens: the rules of the
// five members as one table, the picture stories, the ends, and answers after the screen is decided.
#include <gtest/gtest.h>

#include <memory>

#include "activities/kit/placar.h"
#include "activities/orvik2-3/rodadas.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace {

using cadeia::Desafio;

constexpr double kCerto = 0.5, kErro = 0.4;

// The member on "Tela" (shown first), then "Proximo"; the closer gets the score panel.
Desafio* abre(const std::string& classe) {
  return new Desafio([classe](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    orvik23::Rodadas* r = orvik23::montaRodadas(c, classe, "Tela");
    r->tocador = cadeia::fonte(&r->go());
    r->acAcerto = cadeia::clip("acAcerto", kCerto);
    r->acErro = cadeia::clip("acErro", kErro);
    if (auto* f = dynamic_cast<orvik23::CHA_3_1_3*>(r)) f->fechamento = kit::placar(c)->handle<kit::Fechamento>();
    r->sucessor() = cadeia::simples(c, "Proximo")->gameObject();
    r->go().setActive(true);
  });
}

orvik23::Rodadas* tela(Desafio& x) { return x.d.find("Tela")->get<orvik23::Rodadas>(); }

// The rules as a person meets them, written out independently of the code's table.
struct Regra {
  std::string classe;
  std::vector<int> precisos;
  int perde;
  // What each wrong answer hides (the sea: the stage it leaves), "" for nothing.
  std::vector<std::string> oculta;
  bool abridor = false, fechador = false;
  double fim = 3.0, depois = 0;  // the successor this long after the deciding clip; own off `depois` later
};
const std::vector<Regra>& regras() {
  static const std::vector<Regra> r = {
      {"CHA_3_5_4", {2, 2, 2, 2, 2}, 6, {"p1", "p2", "p3", "p4", "p5", "pizza"}},
      {"CHA_3_1_3", {3, 3, 3, 2, 3, 3}, 5, {"macaArvore0", "macaArvore1", "macaArvore2", "macaArvore3", "macaArvore4"}, false, true},
      {"CHA_3_3_3", {2, 3, 3, 2, 5}, 6, {"mar0", "mar1", "mar2", "mar3", "", "praia1"}},
      {"CHA_3_4_1", {3, 3, 2, 3, 3}, 6, {"ovoNinho0", "ovoNinho1", "ovoNinho2", "ovoNinho3", "ovoNinho4", "ovoNinho5"}, true},
      {"CHA_3_6_1", {6, 5, 3, 2}, 6, {"p0", "p1", "p2", "p3", "p4", "p5"}, false, false, 3.0, 1.0},
  };
  return r;
}

int linhas(const std::string& prefixo) {
  int n = 0;
  for (const std::string& l : plat::logLines()) n += l.rfind(prefixo, 0) == 0;
  return n;
}

TEST(TelaDeRodadas, EachMemberWinsAfterItsRoundsAndHandsOverAfterItsWait) {
  for (const Regra& g : regras()) {
    SCOPED_TRACE(g.classe);
    std::unique_ptr<Desafio> x(abre(g.classe));
    const int h0 = g.abridor ? 0 : 5, e0 = g.abridor ? 0 : 4;
    EXPECT_EQ(x->h(), h0);
    plat::clearLog();
    for (size_t r = 0; r < g.precisos.size(); ++r) {
      const std::string n = std::to_string(r);
      for (int k = 1; k <= g.precisos[r]; ++k) {
        ASSERT_TRUE(x->d.tap("Certo" + n)) << "round " << r << " right " << k;
        EXPECT_FALSE(x->d.tap("Errado" + n)) << "the blocker is up while the clip plays";
        if (k == g.precisos[r] && r + 1 < g.precisos.size()) {
          // The next exercise comes only when the right clip has ended.
          x->app.advance(kCerto - 0.1);
          EXPECT_TRUE(x->d.visible("Exercicio" + n));
          EXPECT_FALSE(x->d.visible("Exercicio" + std::to_string(r + 1)));
        }
        x->app.advance(kCerto + 0.05);
      }
    }
    // "RODADA EH: " 1 to the number of rounds, once each (not written by the closer).
    for (size_t r = 1; r <= g.precisos.size(); ++r)
      EXPECT_EQ(linhas("RODADA EH: " + std::to_string(r)), g.fechador ? 0 : 1) << r;
    EXPECT_EQ(x->h(), h0 + 1);
    EXPECT_EQ(x->e(), e0);
    if (g.fechador) {
      EXPECT_TRUE(x->d.visible("painelScore"));
      EXPECT_EQ(x->d.text("pcent"), "60%");
    }
    if (g.classe == "CHA_3_5_4") {
      EXPECT_FALSE(x->ativo("pizza"));
      EXPECT_TRUE(x->d.visible("ganhou"));
    }
    if (g.classe == "CHA_3_6_1") {

      EXPECT_TRUE(x->d.visible("ganhou"));
    }
    if (g.classe == "CHA_3_3_3") {
      EXPECT_FALSE(x->ativo("bbparado"));
      EXPECT_TRUE(x->d.visible("animacaoBebe"));
    }
    // Rights after the win are not taken: no sound, no count, no round past the last.
    plat::clearAudioLog();
    tela(*x)->testaAcerto("acerto");
    tela(*x)->testaAcerto("erro");
    tela(*x)->chamaProxRodada();
    EXPECT_TRUE(x->tocou("acAcerto").empty());
    EXPECT_TRUE(x->tocou("acErro").empty());
    EXPECT_EQ(x->h(), h0 + 1);
    EXPECT_EQ(x->e(), e0);
    if (g.fechador) {
      x->app.advance(5);
      EXPECT_TRUE(x->ativo("Tela")) << "the closer stays with its score panel";
      EXPECT_FALSE(x->ativo("Proximo"));
      EXPECT_EQ(x->relatorios(), 1);
      continue;
    }
    x->app.advance(g.fim - 0.05 - 0.05);
    EXPECT_FALSE(x->ativo("Proximo"));
    x->app.advance(0.1);
    EXPECT_TRUE(x->ativo("Proximo"));
    EXPECT_EQ(x->ativo("Tela"), g.depois > 0);
    if (g.depois > 0) {
      x->app.advance(g.depois);
      EXPECT_FALSE(x->ativo("Tela"));
    }
  }
}

TEST(TelaDeRodadas, EachWrongAnswerMovesTheStoryAndTheLosingOneEndsTheScreen) {
  for (const Regra& g : regras()) {
    SCOPED_TRACE(g.classe);
    std::unique_ptr<Desafio> x(abre(g.classe));
    const int h0 = g.abridor ? 0 : 5, e0 = g.abridor ? 0 : 4;
    // A round is passed on its rights, the wrong answers between them count on the screen.
    for (int e = 1; e <= g.perde; ++e) {
      const std::string& oculto = g.oculta[static_cast<size_t>(e - 1)];
      if (!oculto.empty()) {

        EXPECT_TRUE(x->ativo(oculto)) << e;
      }
      ASSERT_TRUE(x->d.tap("Errado0")) << e;
      if (!oculto.empty()) {

        EXPECT_FALSE(x->ativo(oculto)) << e;
      }
      EXPECT_EQ(x->e(), e0 + (e == g.perde)) << "the loss counts at its answer, " << e;
      if (e < g.perde) x->app.advance(kErro + 0.05);
    }
    EXPECT_EQ(x->h(), h0);
    if (g.classe == "CHA_3_3_3") {
      // The fifth left the sea at the fourth's stage; the sixth floods.
      EXPECT_TRUE(x->ativo("mar4"));
      EXPECT_TRUE(x->d.visible("animacaoAgua"));
    }
    if (g.classe == "CHA_3_5_4") {

      EXPECT_TRUE(x->d.visible("perdeu"));
    }
    if (g.classe == "CHA_3_6_1") {
      EXPECT_FALSE(x->d.visible("perdeu")) << "no loss picture";
    }
    if (g.classe == "CHA_3_1_3") {
      EXPECT_TRUE(x->d.visible("caiTudo"));
      EXPECT_TRUE(x->d.visible("painelScore")) << "closed at once, while the wrong sound starts";
      EXPECT_EQ(x->d.text("pcent"), "50%");
    }
    // A further wrong answer is not taken (the story has no picture left for it).
    plat::clearAudioLog();
    tela(*x)->testaAcerto("erro");
    tela(*x)->testaAcerto("acerto");
    EXPECT_TRUE(x->tocou("acErro").empty());
    EXPECT_EQ(x->e(), e0 + 1);
    if (g.fechador) continue;
    const double t = x->ateSair("Tela", 10);
    // The flood's beach pictures change 0.7 s before the 3 s wait.
    EXPECT_NEAR(t, g.fim + g.depois + (g.classe == "CHA_3_3_3" ? 0.7 : 0), 0.05);
    EXPECT_TRUE(x->ativo("Proximo"));
  }
}

TEST(TelaDeRodadas, AWrongAnswerBetweenTwoRightsKeepsTheRoundsCount) {
  std::unique_ptr<Desafio> x(abre("CHA_3_5_4"));
  for (const char* b : {"Certo0", "Errado0", "Certo0"}) {
    ASSERT_TRUE(x->d.tap(b));
    x->app.advance(kCerto + 0.05);
  }
  EXPECT_FALSE(x->d.visible("Exercicio0"));
  EXPECT_TRUE(x->d.visible("Exercicio1"));
  EXPECT_EQ(linhas("RODADA EH: 1"), 1);
}

TEST(TelaDeRodadas, TheNestShowsFiveChicksLessTheWrongAnswers) {
  for (auto [erros, pintinhos] : {std::pair{0, 5}, {2, 3}, {5, 0}}) {
    SCOPED_TRACE(erros);
    std::unique_ptr<Desafio> x(abre("CHA_3_4_1"));
    for (int e = 0; e < erros; ++e) {
      ASSERT_TRUE(x->d.tap("Errado0"));
      x->app.advance(kErro + 0.05);
    }
    const std::vector<int> precisos{3, 3, 2, 3, 3};
    for (size_t r = 0; r < precisos.size(); ++r)
      for (int k = 0; k < precisos[r]; ++k) {
        ASSERT_TRUE(x->d.tap("Certo" + std::to_string(r)));
        x->app.advance(kCerto + 0.05);
      }
    EXPECT_EQ(x->h(), 1);
    EXPECT_EQ(x->e(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x->d.visible("pintinho" + std::to_string(i)), i < pintinhos) << i;
  }
}

TEST(TelaDeRodadas, TheBeachChangesSevenTenthsOfASecondAfterTheFlood) {
  std::unique_ptr<Desafio> x(abre("CHA_3_3_3"));
  for (int e = 0; e < 6; ++e) {
    ASSERT_TRUE(x->d.tap("Errado0"));
    if (e < 5) x->app.advance(kErro + 0.05);
  }
  auto* molhado = x->d.find("bbMolhado")->get<plat::Image>();
  x->app.advance(0.65);
  EXPECT_TRUE(x->ativo("castelo"));
  EXPECT_TRUE(x->ativo("bbparado"));
  EXPECT_FLOAT_EQ(molhado->color.a, 0.0f) << "the wet baby is not seen before the flood";
  x->app.advance(0.1);
  EXPECT_FALSE(x->ativo("castelo"));
  EXPECT_FALSE(x->ativo("bbparado"));
  EXPECT_FLOAT_EQ(molhado->color.r, 255.0f);
  EXPECT_FLOAT_EQ(x->d.find("areia")->get<plat::Image>()->color.a, 255.0f);
  EXPECT_EQ(linhas("acabou"), 1);
  EXPECT_NEAR(x->ateSair("Tela"), 3.7 - 0.75 - 0.02, 0.03);
}

}  // namespace
