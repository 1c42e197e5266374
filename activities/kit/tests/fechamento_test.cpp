// The closing step shared by the challenges and dictations.
#include <gtest/gtest.h>

#include "activities/kit/fechamento.h"
#include "navigation/tests/support/atividades.h"
#include "platform/store/prefs.h"

namespace {

TEST(Fechamento, PercentageRoundsHalfToEven) {
  struct Linha {
    int acertos, erros, total;
  };
  for (Linha l : {Linha{6, 1, 86}, Linha{1, 1, 50}, Linha{0, 0, 0}, Linha{1, 7, 12}, Linha{3, 5, 38}, Linha{69, 31, 69},
                  Linha{7, 3, 70}, Linha{0, 4, 0}, Linha{5, 0, 100}})
    EXPECT_EQ(kit::totalJogo(l.acertos, l.erros), l.total) << l.acertos << "/" << l.erros;
}

TEST(Fechamento, StoresTheScoreBeforeTheEntryOfItsRoad) {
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
    plat::prefs().setInt("NumeroJogoAtv", 4);
    plat::prefs().setInt("atvJogadaAdv" + std::string("ana.souza521001"), 3);
    plat::prefs().setInt("acertosCalc", 7);
    plat::prefs().setInt("errosCalc", 3);
    f->acabaJogo("D");
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 70);
    EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp4"), 70);
    const std::string flags =
        plat::prefs().getString(std::string(adventure[0] == 'S' ? "dicsCompletos" : "dicsCompletosSemAdv") +
                                "ana.souza521001");
    EXPECT_EQ(flags.substr(6, 1), "S") << flags;
  }
}

}  // namespace
