// The closing step shared by the challenges and dictations.
#include <gtest/gtest.h>

#include "activities/kit/fechamento.h"
#include "activities/kit/parte.h"
#include "navigation/tests/support/atividades.h"
#include "platform/store/prefs.h"

namespace {

// The total is the share of right answers in percent, an exact half going to the even neighbour: 1
// of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. With no answers at all it is 0.
TEST(Fechamento, PercentageRoundsHalfToEven) {
  struct Linha {
    int acertos, erros, total;
  };
  for (Linha l : {Linha{6, 1, 86}, Linha{1, 1, 50}, Linha{0, 0, 0}, Linha{1, 7, 12}, Linha{3, 5, 38}, Linha{69, 31, 69}, Linha{5, 3, 62},
                  Linha{7, 3, 70}, Linha{0, 4, 0}, Linha{5, 0, 100}})
    EXPECT_EQ(kit::totalJogo(l.acertos, l.erros), l.total) << l.acertos << "/" << l.erros;
}

// A closer on a bare scene: its texts and panels, the completion calls it makes.
struct Fecho {
  fixture::Tela t;
  kit::Fechamento* f = nullptr;
  plat::Text *pcent = nullptr, *acertou = nullptr, *errou = nullptr;
  plat::GameObject *painel = nullptr, *congrat = nullptr, *tryagain = nullptr;
  Fecho() {
    t.app.load("EscolheDidaticos");
    t.app.runFrames(2);
    plat::Scene* s = t.app.eng().sceneAt(0);
    plat::GameObject* o = s->create("fim");
    f = o->add<kit::Fechamento>();
    auto texto = [&](const char* nome) { return s->create(nome)->add<plat::Text>(); };
    auto oculto = [&](const char* nome) {
      plat::GameObject* g = s->create(nome);
      // Starts switched off, so an object found on afterwards was switched on by the closer.
      g->setActive(false);
      return g;
    };
    pcent = texto("pcent");
    acertou = texto("acertouX");
    errou = texto("errouX");
    painel = oculto("painelScore");
    congrat = oculto("congrat");
    tryagain = oculto("tryagain");
    f->pcent = pcent;
    f->acertouX = acertou;
    f->errouX = errou;
    f->painelScore = painel;
    f->congrat = congrat;
    f->tryagain = tryagain;
  }
};

// The shown text and the stored total round an exact half differently: 5 of 8 is 62.5, shown as
// "63%" but stored as 62. Under `Porcentagem` 69 fails and 70 passes. Under `MenosDeTresPerdidos`
// the misses decide: 1 right and 2 wrong passes at 33%, while 5 right and 3 wrong fails at 63%.
TEST(Fechamento, ClosingFormsShowStoreAndJudge) {
  struct Linha {
    int h, e;
    const char* texto;
    int total;
    bool passa;
    kit::Fechamento::Regra regra;
  };
  using R = kit::Fechamento::Regra;
  for (Linha l : {Linha{7, 3, "70%", 70, true, R::Porcentagem}, Linha{6, 4, "60%", 60, false, R::Porcentagem},
                  Linha{5, 3, "63%", 62, false, R::Porcentagem}, Linha{8, 4, "67%", 67, false, R::Porcentagem},
                  Linha{18, 8, "69%", 69, false, R::Porcentagem}, Linha{18, 7, "72%", 72, true, R::Porcentagem},
                  Linha{4, 1, "80%", 80, true, R::Porcentagem}, Linha{0, 0, "0%", 0, false, R::Porcentagem},
                  Linha{9, 1, "90%", 90, true, R::Porcentagem},
                  Linha{5, 3, "63%", 62, false, R::MenosDeTresPerdidos},
                  Linha{6, 2, "75%", 75, true, R::MenosDeTresPerdidos},
                  Linha{1, 2, "33%", 33, true, R::MenosDeTresPerdidos}}) {
    SCOPED_TRACE(std::to_string(l.h) + "/" + std::to_string(l.e));
    // A new closer for each row, because one closes a single time per load.
    Fecho x;
    x.f->regra = l.regra;
    plat::prefs().setInt("acertosCalc", l.h);
    plat::prefs().setInt("errosCalc", l.e);
    // Called without counts, it takes them from the two keys just set.
    x.f->acabaJogo("C");
    EXPECT_EQ(x.pcent->text, l.texto);
    EXPECT_EQ(x.acertou->text, std::to_string(l.h));
    EXPECT_EQ(x.errou->text, std::to_string(l.e));
    EXPECT_TRUE(x.painel->activeSelf());
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), l.total);
    EXPECT_EQ(x.congrat->activeSelf(), l.passa);
    EXPECT_EQ(x.tryagain->activeSelf(), !l.passa);
  }
}

TEST(Fechamento, ACounterKeyHoldingTextReadsZero) {
  Fecho x;
  // The key holds 7 as text, not as a number, so it counts as 0: 0 of 3 is 0% and fails.
  plat::prefs().setString("acertosCalc", "7");
  plat::prefs().setInt("errosCalc", 3);
  x.f->acabaJogo("C");
  EXPECT_EQ(x.pcent->text, "0%");
  EXPECT_EQ(x.acertou->text, "0");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
  EXPECT_TRUE(x.tryagain->activeSelf());
  // A part adding to such a key starts it again from 0.
  plat::prefs().setString("errosCalc", "x");
  kit::somaUm("errosCalc");
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 1);
}

TEST(Fechamento, NoReportFormShowsTextsOnly) {
  Fecho x;
  // A total that 4 of 5 cannot give, so an overwrite by 80 would show.
  plat::prefs().setInt("totalJogo", 41);
  const std::string flags = plat::prefs().getString("dicsCompletosSemAdvana.souza521001");
  x.f->regra = kit::Fechamento::Regra::MenosDeTresPerdidos;
  // With an empty first argument the result is shown, but the stored total, the flags and the
  // report stay as they were. The counts come from the call itself.
  x.f->acabaJogo("", 4, 1);
  EXPECT_EQ(x.pcent->text, "80%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 41);
  EXPECT_TRUE(x.congrat->activeSelf());
  EXPECT_EQ(plat::prefs().getString("dicsCompletosSemAdvana.souza521001"), flags);
  EXPECT_EQ(plat::prefs().getString("521001DICTATION_Rel"), "");
}

TEST(Fechamento, ClosesOncePerLoad) {
  Fecho x;
  plat::prefs().setInt("NumeroJogoAtv", 4);
  x.f->acabaJogo("D", 4, 1);
  const std::string rel = plat::prefs().getString("521001DICTATION_Rel");
  // This call would give 0% and a fail, so the values below, still at their first result, prove
  // that it changed nothing.
  x.f->acabaJogo("D", 0, 5);
  EXPECT_EQ(x.pcent->text, "80%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_EQ(plat::prefs().getString("521001DICTATION_Rel"), rel);
  EXPECT_FALSE(x.tryagain->activeSelf());
}

TEST(Fechamento, StoresTheScoreBeforeTheEntryOfItsRoad) {
  // Each value of "ComAdventure" goes with another scene and another flag string.
  for (const char* adventure : {"N", "S"}) {
    SCOPED_TRACE(adventure);
    fixture::Tela t;
    plat::prefs().setString("ComAdventure", adventure);
    plat::prefs().setInt("atvJogadaOrvi" + std::string("ana.souza521001"), 4);
    plat::prefs().setString("dicsCompletosana.souza521001", navigation::progresso::kFlagsNovas);
    t.app.load(adventure[0] == 'S' ? "etapa" : "EscolheDidaticos");
    t.app.runFrames(2);
    plat::GameObject* o = t.app.eng().sceneAt(0)->create("fim");
    auto* f = o->add<kit::Fechamento>();
    // Written after the scene has run its two frames, so the closer finds these values whatever
    // loading stored.
    plat::prefs().setInt("NumeroJogoAtv", 4);
    plat::prefs().setInt("atvJogadaAdv" + std::string("ana.souza521001"), 3);
    plat::prefs().setInt("acertosCalc", 7);
    plat::prefs().setInt("errosCalc", 3);
    f->acabaJogo("D");
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 70);
    // 7 right and 3 wrong make 70, and entry 4 must carry this score, not an older one.
    EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp4"), 70);
    // With "S" the flags lie under "dicsCompletos", otherwise under "dicsCompletosSemAdv"; both
    // must show "S" at offset 6.
    const std::string flags =
        plat::prefs().getString(std::string(adventure[0] == 'S' ? "dicsCompletos" : "dicsCompletosSemAdv") +
                                "ana.souza521001");
    EXPECT_EQ(flags.substr(6, 1), "S") << flags;
  }
}

}  // namespace
