// End to end: the demo student with books 52 and 47 chooses Grendo 1, takes the adventure map, walks
// to the first challenge's marker and plays it from the launcher, zelto against schoolsvc over TLS on
// loopback. The Grendo lesson games are not part of the app yet: the launcher asks for the lesson's
// scene all the same (named under "CenaChamada"), and the map stays as it was, at the same stop.
#include "e2e.h"

namespace {

using namespace e2e;

bool tem(const std::string& out, const std::string& parte) { return out.find(parte) != std::string::npos; }

TEST(GrendoEndToEnd, FromTheBookToTheMapsMarkerAndItsLessonAndBack) {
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
  out = z("tap BtnJogar\nwait 2\nscenes\nprefs CenaChamada\nprefs 471001atual\nlog 40\n");
  EXPECT_TRUE(tem(out, "CHALLENGE_47_1")) << out;
  EXPECT_TRUE(tem(out, "scene not found: CHALLENGE_47_1")) << out;
  EXPECT_EQ(linhas(out, "1 ").size(), 0u) << "nothing lies on the map\n" << out;

  out = z("screen\ntap MarcadorCha1\nscreen\n");
  EXPECT_TRUE(tem(out, "BtnVoltarMapa")) << out;
  EXPECT_TRUE(tem(out, "BtnJogar")) << "the map takes taps again\n" << out;
  z.quit();
  fs::remove_all(dir);
}

}  // namespace
