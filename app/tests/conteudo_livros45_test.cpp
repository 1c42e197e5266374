// Books 4 and 5 as a child first sees them: each shipped challenge and dictation opened alone, as
// from the menu. Every picture its objects name (shown or kept for later) is in the manifest with
// its file, every clip it takes from the manifest is there, no visible image is a bare rectangle,
// and no visible text is an identifier or a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

const char* const kCenas[] = {
    "CHALLENGE_4_1", "CHALLENGE_4_2",  "CHALLENGE_4_3",  "CHALLENGE_4_4",  "CHALLENGE_4_5",  "CHALLENGE_4_6",
    "CHALLENGE_5_1", "CHALLENGE_5_2",  "CHALLENGE_5_3",  "CHALLENGE_5_4",  "CHALLENGE_5_5",  "CHALLENGE_5_6",
    "DICTATION_4_11", "DICTATION_4_12", "DICTATION_5_11", "DICTATION_5_12", "DICTATION_5_13", "DICTATION_5_14",
    "DICTATION_5_15",
};

bool temArquivo(const std::string& figura) {
  return std::filesystem::exists(std::string(ZELTO_SOURCE_DIR) + "/assets/" + figura + ".png");
}

// "Game1", "CHA_3_3_2", "Word 4", "Picture 2": what a class or a placeholder leaves on screen.
bool marcador(const std::string& texto) {
  static const std::regex r(R"(^(?:[A-Za-z]+_)+[A-Za-z0-9_]*\d[A-Za-z0-9_]*$|^Game\d|^(?:Picture|Word|Figura|Palavra|Image|Item) \d+$)");
  return std::regex_search(texto, r);
}

class ConteudoLivros45 : public ::testing::TestWithParam<const char*> {};

TEST_P(ConteudoLivros45, EveryPictureAndClipHasItsFileAndTheScreenShowsWordsAndPictures) {
  const std::string cena = GetParam();
  plat::TestApp app;
  plat::Driver d{app};
  ASSERT_TRUE(plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json"));
  plat::clearLog();
  app::registerAll();
  plat::prefs().setString("CenaChamada", cena);
  app.load(cena);
  app.advance(3);

  std::set<std::string> semArquivo;
  plat::engine().visitAll([&](plat::GameObject& o) {
    std::string figura;
    if (auto* i = o.get<plat::Image>()) figura = i->sprite;
    if (auto* r = o.get<plat::RawImage>()) figura = r->texture;
    if (!figura.empty() && (!plat::assets().pictureSize(figura) || !temArquivo(figura))) semArquivo.insert(figura);
  });
  EXPECT_TRUE(semArquivo.empty()) << ::testing::PrintToString(semArquivo);
  for (const std::string& l : plat::logLines())
    EXPECT_EQ(l.find("assets: no "), std::string::npos) << l;

  std::string tela;
  for (const plat::ScreenItem& it : d.screen()) tela += it.line() + "\n";
  ASSERT_NE(tela.find(" Text \""), std::string::npos) << "the screen shows words\n" << tela;
  for (const plat::ScreenItem& it : d.screen()) {
    if (it.kind == "Image" || it.kind == "RawImage") {
      EXPECT_FALSE(it.text.empty()) << it.path << " is a bare rectangle\n" << tela;
    }
    if (it.kind == "Text" || it.kind == "Button") {
      EXPECT_FALSE(marcador(it.text)) << it.path << "\n" << tela;
    }
  }
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Cenas, ConteudoLivros45, ::testing::ValuesIn(kCenas),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
