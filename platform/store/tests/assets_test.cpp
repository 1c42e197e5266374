/*
 * Checks the asset catalogue through its log and its return values: sizes and lengths read from a
 * manifest, pictures placed inside a larger texture, and manifests that must be refused whole. One
 * test goes through the process-wide plat::assets(), which fills itself from the shipped file,
 * while the others build their own plat::Assets and feed it JSON text. The log is shared by the
 * whole process, so tests that count lines depend on it being cleared before the calls they
 * measure.
 */
#include "platform/store/assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace {

// Clears the log going in, so that line counts start from zero, and resets the statics going out,
// so that entries added to the shared catalogue do not reach the next test.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::clearLog(); }
  void TearDown() override { plat::Statics::resetAll(); }
};

// Counts lines that contain the needle, not occurrences: each comparison adds 0 or 1, so a line
// naming it twice still counts once.
size_t linesWith(const std::string& needle) {
  size_t n = 0;
  for (const auto& l : plat::logLines()) n += l.find(needle) != std::string::npos;
  return n;
}

TEST_F(AssetsTest, ShippedManifestLoadsOnFirstUse) {
  // The values the shipped file holds (the content pack's generator writes them from the files).
  std::ifstream in(ZELTO_SOURCE_DIR "/assets/manifest.json");
  const nlohmann::json shipped = nlohmann::json::parse(in);
  // Expected values are read from the manifest at run time, so regenerating the content pack does
  // not break this test.
  EXPECT_EQ(plat::assets().clipLength("Sons/clique"), shipped["clips"]["Sons/clique"]["length"].get<double>());
  EXPECT_EQ(plat::assets().pictureSize("ui/fundo"),
            std::make_pair(shipped["pictures"]["ui/fundo"]["width"].get<int>(), shipped["pictures"]["ui/fundo"]["height"].get<int>()));
  // An entry the file lacks: it can be gone after the reset only if the catalogue was really
  // rebuilt.
  plat::assets().addClip("Sons/novo", 2.0);
  plat::Statics::resetAll();
  EXPECT_FALSE(plat::assets().clipLength("Sons/novo").has_value()) << "reset goes back to the file";
  EXPECT_TRUE(plat::assets().clipLength("Sons/clique").has_value());
}

TEST_F(AssetsTest, MissingEntriesLogOncePerName) {
  plat::Assets a;
  a.addPicture("p", 3, 4);
  EXPECT_FALSE(a.clipLength("Sons/falta").has_value());
  EXPECT_FALSE(a.clipLength("Sons/falta").has_value());
  EXPECT_FALSE(a.pictureSize("Sons/falta").has_value());
  EXPECT_FALSE(a.clipLength("outro").has_value());
  EXPECT_EQ(linesWith("Sons/falta"), 2u) << "once as a clip, once as a picture";
  EXPECT_EQ(linesWith("outro"), 1u);
  EXPECT_EQ(a.pictureSize("p"), std::make_pair(3, 4));
}

// Loading twice merges by name: "a" goes from 1 to 3, while "b", absent from the second text,
// keeps 0.5.
TEST_F(AssetsTest, LoadJsonMergesAndRefusesBadManifests) {
  plat::Assets a;
  ASSERT_TRUE(a.loadJson(R"({"clips": {"a": {"length": 1}, "b": {"length": 0.5}}, "templates": ["T"]})"));
  ASSERT_TRUE(a.loadJson(R"({"clips": {"a": {"length": 3}}, "pictures": {"p": {"width": 2, "height": 5}}})"));
  EXPECT_EQ(a.clipLength("a"), 3.0);
  EXPECT_EQ(a.clipLength("b"), 0.5);
  EXPECT_EQ(a.pictureSize("p"), std::make_pair(2, 5));
  // Each text breaks one rule, among them a missing closing brace, a length given as text, a
  // negative length, a fractional or zero width, and a rect that leaves its texture (x 3 plus
  // width 2 is 5, in a texture 4 wide).
  const char* bad[] = {
      "",
      "[1, 2]",
      R"({"clips": {"x": {"length": 1}})",
      R"({"clips": [1]})",
      R"({"clips": {"x": {"length": "1"}}})",
      R"({"clips": {"x": {"length": -1}}})",
      R"({"clips": {"x": {}}})",
      R"({"pictures": {"x": {"width": 2}}})",
      R"({"pictures": {"x": {"width": 2.5, "height": 2}}})",
      R"({"pictures": {"x": {"width": 0, "height": 2}}})",
      R"({"clips": {"a": {"length": 9}}, "pictures": {"x": 1}})",
      R"({"pictures": {"x": {"width": 2, "height": 2, "rect": [0, 0, 2]}}})",
      R"({"pictures": {"x": {"width": 2, "height": 2, "texture": [4, 4], "rect": [3, 0, 2, 2]}}})",
      R"({"pictures": {"x": {"width": 2, "height": 2, "border": [1, -1, 0, 0]}}})",
      R"({"pictures": {"x": {"width": 2, "height": 2, "readable": 1}}})",
      R"({"pictures": {"x": {"width": 2, "height": 2, "clear": [[0, 0, 1]]}}})",
  };
  for (const char* text : bad) {
    plat::clearLog();
    EXPECT_FALSE(a.loadJson(text)) << text;
    EXPECT_EQ(plat::logLines().size(), 1u) << text;
  }
  // One refused text holds a valid clip "a" of length 9 beside a broken picture; still reading 3
  // proves that nothing is applied before the whole text has passed.
  EXPECT_EQ(a.clipLength("a"), 3.0) << "a refused manifest changes nothing";
  EXPECT_FALSE(a.load("/nonexistent/manifest.json"));
}

TEST_F(AssetsTest, PictureInItsTextureWithBordersAndReadableAlpha) {
  plat::Assets a;
  ASSERT_TRUE(a.loadJson(R"({"pictures": {
      "atlas/botao": {"width": 60, "height": 40, "texture": [128, 64], "rect": [10, 8, 60, 40],
                      "border": [20, 6, 20, 6], "readable": true, "clear": [[10, 8, 5, 5], [100, 0, 28, 64]]},
      "solto": {"width": 30, "height": 20, "rect": [4, 2, 30, 20]},
      "fechado": {"width": 8, "height": 8}}})"));
  const plat::Picture* p = a.picture("atlas/botao");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->rect, (plat::PixelRect{10, 8, 60, 40}));
  EXPECT_EQ(p->border, (std::array<int, 4>{20, 6, 20, 6}));
  EXPECT_EQ(a.pictureSize("atlas/botao"), std::make_pair(60, 40));
  struct Pixel {
    int x, y;
    std::optional<uint8_t> alpha;
  };
  // Coordinates count from the texture's corner, not the picture's, so (0, 0) answers although the
  // rect starts at (10, 8). The clear area [10, 8, 5, 5] covers x 10 to 14 and y 8 to 12: (14, 12)
  // is 0 and (15, 12) is 255. Outside the 128 by 64 texture there is no value.
  const Pixel pixels[] = {{10, 8, 0},   {14, 12, 0},  {15, 12, 255},         {0, 0, 255},
                          {127, 63, 0}, {99, 63, 255}, {128, 0, std::nullopt}, {0, -1, std::nullopt}};
  for (const Pixel& px : pixels) EXPECT_EQ(a.pixelAlpha("atlas/botao", px.x, px.y), px.alpha) << px.x << "," << px.y;

  const plat::Picture* solto = a.picture("solto");
  // The rect starts at x 4 and is 30 wide, which gives 34.
  EXPECT_EQ(solto->textureWidth, 34) << "without a texture size the texture just holds the rect";
  EXPECT_FALSE(solto->readable);
  EXPECT_EQ(a.picture("fechado")->rect, (plat::PixelRect{0, 0, 8, 8}));

  plat::clearLog();
  EXPECT_FALSE(a.pixelAlpha("fechado", 1, 1).has_value());
  // Another pixel of the same picture adds no second line: the message is kept to one per picture
  // name, not per pixel.
  EXPECT_FALSE(a.pixelAlpha("fechado", 2, 1).has_value());
  EXPECT_FALSE(a.pixelAlpha("nenhuma", 0, 0).has_value());
  EXPECT_EQ(linesWith("not readable"), 1u);
  EXPECT_EQ(linesWith("nenhuma"), 1u);
}

}  // namespace
