// End to end: the video lessons of book 51 and the module audio of book 47, the zelto program against
// the schoolsvc program over TLS on loopback: the lesson list and a thumbnail, a video address, the
// first download of a book's audio and a file played from the local copy.
#include "e2e.h"

namespace {

using namespace e2e;

TEST(MidiaEndToEnd, VideoLessonsOfBookFiftyOneAndTheModuleAudioOfBookFortySeven) {
  fs::path dir = tempDir("midia");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string bruno = zelto(dir, svc.port(),
                              entra("bruno.lima", "orvik-bruno") +
                                  "tap Livro51\n"
                                  "wait 4.7\n"
                                  "tap BtnVideos\n"
                                  "wait 1\n"
                                  "tap Lesson2\n"
                                  "wait 1\n"
                                  "screen\n"
                                  "tap GOThumbs(Clone)\n"
                                  "wait 1.5\n"
                                  "log 400\n"
                                  "tap btVoltarVideo\n"
                                  "scenes\n"
                                  "quit\n",
                              "bruno");
    EXPECT_NE(bruno.find("Lesson1 Button \"Lesson 1 - Lição 1\""), std::string::npos) << bruno;
    EXPECT_NE(bruno.find("GOP/GOThumbs(Clone)/Text Text \"My Family!\""), std::string::npos) << bruno;
    EXPECT_NE(bruno.find("/zeltoqesknew/videos/modulo51/family_MyFamily_2.mp4"), std::string::npos) << bruno;
    EXPECT_EQ(linhas(bruno, "1 Modulos").size(), 1u) << bruno;

    std::string ana = zelto(dir, svc.port(),
                            entra("ana.souza", "orvik-ana") +
                                "tap Livro47\n"
                                "wait 4.7\n"
                                "scenes\n"
                                "tap BtnAudios\n"
                                "wait 1\n"
                                "prefs baixado47\n"
                                "tap BotaoDownload\n"
                                "tap Unit2\n"
                                "tap song3.wav\n"
                                "screen\n"
                                "quit\n",
                            "ana");
    EXPECT_NE(ana.find("baixado47 = 1"), std::string::npos) << ana;
    EXPECT_NE(ana.find("TextoAudio Text \"song3.wav\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("TextoLivro Text \"Grendo 1\""), std::string::npos) << ana;
  }
  fs::remove_all(dir);
}

}  // namespace
