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
  // The map's markers are scene objects: `screen` lists them, marked as such.
  EXPECT_TRUE(tem(out, "Adventure/Mapa/MarcadorCha1 Sprite \"cha1\" [collider]\n")) << out;

  // Walk up to the marker of challenge 1 on the road (just under it on screen, where `screen -r`
  // gives its rectangle in a shot's pixels, from the top): the tap on the ground is taken and the
  // character walks; then tap the centre of the marker's rectangle, and play.
  out = z("screen -r\n");
  int x = 0, y = 0, w = 0, h = 0;
  const auto marcador = linhas(out, "Adventure/Mapa/MarcadorCha1 ");
  ASSERT_EQ(marcador.size(), 1u) << out;
  ASSERT_EQ(std::sscanf(marcador[0].c_str() + marcador[0].rfind('['), "[%d %d %d %d]", &x, &y, &w, &h), 4) << out;
  out = z("tap " + std::to_string(x + w / 2) + " " + std::to_string(y + h + 30) + "\nwait 4\n");
  EXPECT_EQ(out, "ok\nok\n") << "the map's ground takes the tap";
  out = z("tap " + std::to_string(x + w / 2) + " " + std::to_string(y + h / 2) + "\nscreen\n");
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
