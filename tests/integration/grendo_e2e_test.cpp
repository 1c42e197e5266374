// End to end: the demo student with books 52 and 47 chooses Grendo 1, takes the adventure map, walks
// to the first challenge's marker and plays it from the launcher, zelto against schoolsvc over TLS on
// loopback: the lesson-1 game (Game1) opens on top of the map, is won, gives way to the book's
// sticker album, whose sticker is collected; the album's back button shows the map again.
#include "e2e.h"

namespace {

using namespace e2e;

bool tem(const std::string& out, const std::string& parte) { return out.find(parte) != std::string::npos; }

TEST(GrendoEndToEnd, FromTheMapsMarkerThroughAWonLessonAndItsAlbumBackToTheMap) {
  fs::path dir = tempDir("grendo");
  Service svc(dir);
  ASSERT_GT(svc.port(), 0);
  Zelto z(dir, svc.port());
  z(entra("ana.souza", "orvik-ana"));

  std::string out = z("tap Livro47\nwait 5\ntap BtnAtividades\ntap BtnComAdventure\nwait 12\nscenes\nscreen\n");
  EXPECT_EQ(linhas(out, "0 menuLogado").size(), 1u) << out;
  EXPECT_FALSE(tem(out, "Sincronia")) << "the router unloaded the sync";
  EXPECT_TRUE(tem(out, "BtnVoltarMapa")) << out;

  // Walk up to the marker of challenge 1 (just under it on screen), then tap it and play.
  out = z("tap 215 864\nwait 4\ntap MarcadorCha1\nscreen\n");
  EXPECT_TRUE(tem(out, "TituloDidatico Text \"Grendo 1: Desafio 1\"")) << out;
  out = z("tap BtnJogar\nwait 2\nscenes\nprefs CenaChamada\n");
  EXPECT_TRUE(tem(out, "1 CHALLENGE_47_1")) << out;

  // The game: the opening panel, then each part once its word has played.
  out = z("tap BtnOk\nwait 1\ntap 0_0\nwait 4\ntap 1_0\nwait 1.5\ntap 1_1\nwait 3\nscenes\nprefs CenaChamada\nprefs GG\n");
  EXPECT_EQ(linhas(out, "error:").size(), 0u) << out;
  EXPECT_TRUE(tem(out, "1 GameScore")) << out;
  EXPECT_FALSE(tem(out, "CHALLENGE_47_1")) << out;
  EXPECT_TRUE(tem(out, "CenaChamada = \"GameScore\"")) << out;
  EXPECT_TRUE(tem(out, "GG = 1")) << out;

  // The album presents sticker 1; the tap collects it once its clip has played.
  out = z("tap Figurinha1\nwait 4\nprefs 471001recompensa1\ntap btnVoltar\nwait 1\nscenes\n");
  EXPECT_EQ(linhas(out, "error:").size(), 0u) << out;
  EXPECT_TRUE(tem(out, "471001recompensa1 = \"1\"")) << out;
  EXPECT_EQ(linhas(out, "1 ").size(), 0u) << "the map alone\n" << out;
  EXPECT_EQ(linhas(out, "0 menuLogado").size(), 1u) << out;

  out = z("tap MarcadorCha1\nscreen\n");
  EXPECT_TRUE(tem(out, "BtnJogar")) << "the map takes taps again\n" << out;
  z.quit();
  fs::remove_all(dir);
}

}  // namespace
