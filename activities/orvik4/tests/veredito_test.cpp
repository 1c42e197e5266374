// The verdict and hand-over of the book-5 chains of units 1, 3 and 5: one count per screen, the
// hand-over's waits and forms, and the closer's score.
#include <gtest/gtest.h>

#include "activities/kit/placar.h"
#include "activities/orvik4/tests/support/cadeia.h"

namespace {

using fx::e;
using fx::h;
using Avanco = orvik4::Tela::Avanco;

// A screen that gives its verdict by its buttons "<nome>Ganha", "<nome>Perde" and "<nome>Outro".
struct Veredito : orvik4::Tela {
  plat::Obj JogoAtual;
  plat::Obj ProximoJogo;
  int limpezas = 0;

 protected:
  plat::Obj proximaTela() const override { return ProximoJogo; }
  plat::Obj telaAtual() const override { return JogoAtual; }
  void aoFinalizar() override { ++limpezas; }
};

Veredito* veredito(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = fx::telaVazia(pai, nome);
  auto* v = o->add<Veredito>();
  v->JogoAtual = o;
  auto hv = v->handle<Veredito>();
  fx::botao(o, nome + "Ganha", {-500, 0, 200, 100}, [hv] { if (hv) hv->FinalizaJogo("acertou"); });
  fx::botao(o, nome + "Perde", {0, 0, 200, 100}, [hv] { if (hv) hv->FinalizaJogo("errou"); });
  fx::botao(o, nome + "Outro", {500, 0, 200, 100}, [hv] { if (hv) hv->FinalizaJogo("acertouu"); });
  v->fundoEspera = fx::bloqueio(o);
  return v;
}

// Unit 5's chain: the opener (blocker off between the two switches), part 2 (4 s), parts 3 to 6,
// and the closer (hides its title, back and picture at once, closes 1 s later, switches nothing)
// or, `fechaETroca`, unit 1's closer (2 s, closing step, then the switch to "Depois").
void cadeia(plat::Scene& s, bool fechaETroca) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  std::vector<Veredito*> v;
  for (int i = 1; i <= 7; ++i) v.push_back(veredito(c, "part" + std::to_string(i)));
  v[0]->abridor = true;
  v[0]->avanco = Avanco::BloqueioEntre;
  v[0]->fundoEspera = fx::bloqueio(c, "BloqueioComum");  // outside the screen, to be seen
  v[1]->esperaAvanco = 4.0;
  Veredito* fim = v[6];
  // The score panel lies over the chain when the closer hands over, else on the closer.
  plat::GameObject* dono = fechaETroca ? plat::ui::node(c, "Placar", {0, 0, 1920, 1080}) : &fim->go();
  fim->fechamento = kit::placar(dono)->handle<kit::Fechamento>();
  if (fechaETroca) {
    fim->avanco = Avanco::FechaETroca;
    fim->ProximoJogo = fx::telaVazia(c, "Depois");
  } else {
    fim->avanco = Avanco::FechaSemTroca;
    fim->esperaAvanco = 1.0;
    fim->JogoAtual = nullptr;
    for (const char* n : {"FundoImagem", "Titulo", "Voltar"})
      fim->ocultaNoVeredito.push_back(plat::ui::node(&fim->go(), n, {0, 450, 100, 50}));
  }
  for (size_t i = 0; i + 1 < v.size(); ++i) v[i]->ProximoJogo = &v[i + 1]->go();
  v[0]->go().setActive(true);
}

struct Linha {
  const char* jogadas;  // g won, p lost, per screen
  const char* pcent;
  int total;
  bool passa;
};

TEST(Veredito, SevenScreensCountOnceEachAndTheCloserScoresThem) {
  for (Linha l : {Linha{"ggpgpgg", "71%", 71, true}, Linha{"gpgpgpg", "57%", 57, false},
                  Linha{"ppppppp", "0%", 0, false}, Linha{"ggggggg", "100%", 100, true}}) {
    for (bool fechaETroca : {false, true}) {
      SCOPED_TRACE(std::string(l.jogadas) + (fechaETroca ? " closing and handing over" : ""));
      plat::prefs().setInt("acertosCalc", 9);
      fx::Cena x([fechaETroca](plat::Scene& s) { cadeia(s, fechaETroca); });
      EXPECT_EQ(h() + e(), 0) << "the opener zeroes what an earlier chain left";
      for (int i = 0; i < 7; ++i) {
        const std::string p = "part" + std::to_string(i + 1);
        ASSERT_TRUE(x.ativo(p)) << p;
        const double t0 = x.app.eng().time();
        ASSERT_TRUE(x.d.tap(p + (l.jogadas[i] == 'g' ? "Ganha" : "Perde"))) << p;
        // A second verdict of a decided screen counts nothing.
        x.d.tap(p + "Perde");
        EXPECT_EQ(h() + e(), i + 1) << p;
        if (i == 6) break;
        ASSERT_TRUE(x.app.runUntil([&] { return !x.ativo(p); }, 6));
        EXPECT_NEAR(x.app.eng().time() - t0, i == 1 ? 4.0 : 2.0, 0.05) << p;
        EXPECT_TRUE(x.ativo("part" + std::to_string(i + 2))) << "in the same step";
        if (i == 0) {
          EXPECT_FALSE(x.d.visible("BloqueioComum"));
        }
        x.app.runFrames(2);
      }
      if (!fechaETroca) {
        EXPECT_FALSE(x.ativo("Titulo"));
        EXPECT_FALSE(x.ativo("Voltar"));
      }
      x.app.advance(fechaETroca ? 1.9 : 0.9);
      EXPECT_FALSE(x.d.visible("painelScore"));
      x.app.advance(0.15);
      EXPECT_EQ(x.d.text("pcent"), l.pcent);
      EXPECT_EQ(plat::prefs().getInt("totalJogo"), l.total);
      EXPECT_TRUE(x.d.visible("painelScore"));
      EXPECT_EQ(x.d.visible("congrat"), l.passa);
      EXPECT_EQ(x.d.visible("tryagain"), !l.passa);
      EXPECT_EQ(x.ativo("part7"), !fechaETroca);
      EXPECT_EQ(x.ativo("Depois"), fechaETroca);
    }
  }
}

TEST(Veredito, AnotherTextCountsNothingAndTheScreenStays) {
  fx::Cena x([](plat::Scene& s) { cadeia(s, false); });
  ASSERT_TRUE(x.d.tap("part1Outro"));
  x.app.advance(3);
  EXPECT_TRUE(x.ativo("part1"));
  EXPECT_EQ(h() + e(), 0);
  EXPECT_EQ(x.app.eng().find("part1")->get<Veredito>()->limpezas, 1) << "the clean-up ran all the same";
  ASSERT_TRUE(x.d.tap("part1Perde"));
  EXPECT_EQ(e(), 1);
  x.app.advance(2.1);
  EXPECT_TRUE(x.ativo("part2"));
}

}  // namespace
