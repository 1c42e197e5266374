#include "platform/store/assets.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::clearLog(); }
  void TearDown() override { plat::Statics::resetAll(); }
};

size_t linesWith(const std::string& needle) {
  size_t n = 0;
  for (const auto& l : plat::logLines()) n += l.find(needle) != std::string::npos;
  return n;
}

TEST_F(AssetsTest, ShippedManifestLoadsOnFirstUse) {
  EXPECT_EQ(plat::assets().clipLength("Sons/clique"), 0.25);
  EXPECT_EQ(plat::assets().pictureSize("ui/fundo"), std::make_pair(64, 64));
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

TEST_F(AssetsTest, LoadJsonMergesAndRefusesBadManifests) {
  plat::Assets a;
  ASSERT_TRUE(a.loadJson(R"({"clips": {"a": {"length": 1}, "b": {"length": 0.5}}, "templates": ["T"]})"));
  ASSERT_TRUE(a.loadJson(R"({"clips": {"a": {"length": 3}}, "pictures": {"p": {"width": 2, "height": 5}}})"));
  EXPECT_EQ(a.clipLength("a"), 3.0);
  EXPECT_EQ(a.clipLength("b"), 0.5);
  EXPECT_EQ(a.pictureSize("p"), std::make_pair(2, 5));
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
  };
  for (const char* text : bad) {
    plat::clearLog();
    EXPECT_FALSE(a.loadJson(text)) << text;
    EXPECT_EQ(plat::logLines().size(), 1u) << text;
  }
  EXPECT_EQ(a.clipLength("a"), 3.0) << "a refused manifest changes nothing";
  EXPECT_FALSE(a.load("/nonexistent/manifest.json"));
}

}  // namespace
