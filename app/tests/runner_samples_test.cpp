// The fill-in and line-matching samples played through the zelto runner, as a script would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/statics.h"

namespace {

// `semente`, when not 0, seeds the shared random generator before the first frame (the deal).
std::string roda(const std::string& cena, const std::string& script, uint32_t semente = 0) {
  auto dir = std::filesystem::temp_directory_path() / ("zelto-amostra-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  app::RunnerOptions o;
  std::string err;
  EXPECT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", cena}, o, err)) << err;
  std::string out;
  {
    app::Runner r(o);
    if (semente) plat::seedRandom(semente);
    std::istringstream in(script);
    std::ostringstream os;
    r.run(in, os);
    out = os.str();
  }
  plat::Registry::clear();
  plat::Statics::resetAll();
  std::filesystem::remove_all(dir);
  return out;
}

TEST(RunnerSamples, FillInSentencesToTheScoreScene) {
  const std::string out = roda("SampleCompletar",
                               "wait 2.5\ntype CampoResposta am\nscreen\ntap btnResp1\ntype CampoResposta student\n"
                               "tap BtnChecar\nwait 4\ntype CampoResposta has\ntap BtnChecar\nwait 4\n"
                               "type CampoResposta go\ntap btnResp1\ntype CampoResposta bus\ntap BtnChecar\nwait 5\n"
                               "scenes\nprefs SampleCompletar_pontos\n");
  EXPECT_NE(out.find("Canvas/Pergunta0/Text Text \"I am a _ . \""), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/PnlBotoes/Content/btnResp1 Button \"2\""), std::string::npos) << out;
  EXPECT_NE(out.find("0 GameScore"), std::string::npos) << out;
  EXPECT_NE(out.find("SampleCompletar_pontos = 30"), std::string::npos) << out;
}

TEST(RunnerSamples, LineMatchingCheckOpensAtFourPairs) {
  const std::string out = roda("SampleLigar",
                               // A pair takes 0.1 s to settle; taps on points meanwhile are ignored.
                               "tap bPergunta0\ntap bResposta0\nwait 0.1\ntap bPergunta1\ntap bResposta1\nwait 0.1\n"
                               "tap bResposta2\ntap bPergunta2\nwait 0.1\nscreen\ntap bPergunta3\ntap bResposta3\nwait 0.1\n"
                               "screen\n");
  const size_t tres = out.find("Canvas/BtnChecar Button \"Conferir\" [off]");
  const size_t quatro = out.find("Canvas/BtnChecar Button \"Conferir\"\n", tres);
  EXPECT_NE(tres, std::string::npos) << out;
  EXPECT_NE(quatro, std::string::npos) << out;
}

TEST(RunnerSamples, ListenAndTypeToTheHut) {
  std::string script = "tap BtnStart\n";
  const char* palavras[8] = {"ice-cream", "Apple", "hot dog", "BANANA", "orange juice", "cake", "milk", "bread"};
  for (int i = 0; i < 8; ++i)
    script += "type Campo" + std::to_string(i + 1) + " " + palavras[i] + "\nkey Return\nwait 0.7\n";
  script += "wait 3\nscreen\nprefs totalJogo\n";
  const std::string out = roda("DICTATION_4_11", script);
  EXPECT_NE(out.find("Canvas/meninoCabana/Cabana Image \"cabana\""), std::string::npos) << "the hut\n" << out;
  EXPECT_NE(out.find("Canvas/meninoCabana/MeninoNaCabana Image \"menino\""), std::string::npos) << "the boy at the hut\n" << out;
  EXPECT_NE(out.find("Canvas/painelScore/pcent Text \"100%\""), std::string::npos) << out;
  EXPECT_NE(out.find("totalJogo = 100"), std::string::npos) << out;
  EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

// Book 4's first challenge: its pieces and targets share names ("1" and "Alvos/1"); the short
// names a person reads on screen reach the piece and its target.
TEST(RunnerSamples, ShortNamesAndPathTailsReachThePieceAndItsTarget) {
  const std::string out = roda("CHALLENGE_4_1", "wait 3\ndrag 1 Alvos/1\nwait 1.5\nscreen\ndrag 2 Alvos/9\n");
  EXPECT_NE(out.find("ok\nok\nok\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/Game2_part1/ativa1 Image \"apple\""), std::string::npos) << "the piece took its place\n" << out;
  EXPECT_EQ(out.find("Canvas/Game2_part1/Alvos/1 Image"), std::string::npos) << out;
  EXPECT_NE(out.find("error: no object named Alvos/9; did you mean Alvos/2 or Alvos/3?"), std::string::npos) << out;
}

// Book 5's second challenge deals its word pieces as it starts: a drag sent before anything else
// takes the piece named, wherever the deal put it. A wrong word flies home and the sentence stays
// open; the right one closes it and counts.
TEST(RunnerSamples, ADragInTheFirstFrameTakesTheNamedPieceAfterTheDeal) {
  for (uint32_t semente : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(semente);
    const std::string errado =
        roda("CHALLENGE_5_2", "drag Peca2 Lacuna\nwait 3\nprefs acertosCalc\nscreen\n", semente);
    EXPECT_NE(errado.find("ok\nok\nacertosCalc = 0\n"), std::string::npos) << errado;
    EXPECT_NE(errado.find("/Game2_part1/Frase Text \"Look! This is my ____ and that's my scooter.\"\n"), std::string::npos)
        << "the sentence stays open\n" << errado;
    EXPECT_NE(errado.find("/Game2_part1/Peca2/Palavra2/Texto Text \"pizza\"\n"), std::string::npos) << errado;
    const std::string certo = roda("CHALLENGE_5_2", "drag Peca1 Lacuna\nwait 3\nprefs acertosCalc\n", semente);
    EXPECT_EQ(certo, "ok\nok\nacertosCalc = 1\n");
  }
}

}  // namespace
