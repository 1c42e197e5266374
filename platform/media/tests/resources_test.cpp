// Release of unused resources: a clip that no loaded scene (nor anything else) holds is dropped and
// logged; whatever is still in use stays the same clip.
#include "platform/media/resources.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/testkit/testkit.h"

namespace {

class Guarda : public plat::Component {
 public:
  plat::AudioClip clip;
};

TEST(Resources, DropsWhatNoLoadedSceneUsesAndLogsIt) {
  plat::TestApp app;
  plat::Registry::addScene("Fala", [](plat::Scene& s) {
    s.create("fonte")->add<plat::AudioSource>()->clip = plat::AudioClip::load("Sons/sample/apple");
    s.create("guarda")->add<Guarda>()->clip = plat::AudioClip::load("Sons/sample/ball");
  });
  plat::Registry::addScene("Menu", [](plat::Scene& s) {
    s.create("guarda")->add<Guarda>()->clip = plat::AudioClip::load("Sons/sample/cat");
  });
  app.load("Fala");
  app.runFrames(1);
  EXPECT_EQ(plat::AudioClip::load("Sons/sample/apple"), app.eng().find("fonte")->get<plat::AudioSource>()->clip)
      << "a loaded clip is loaded once";
  plat::AudioClip mantido = plat::AudioClip::load("Sons/sample/dog");  // held outside any scene

  plat::clearLog();
  EXPECT_TRUE(plat::Resources::unloadUnusedAssets().empty()) << "everything is in use";
  EXPECT_TRUE(plat::logContains("0 unused assets released"));

  app.load("Menu");
  app.runFrames(2);
  plat::clearLog();
  EXPECT_EQ(plat::Resources::unloadUnusedAssets(), (std::vector<std::string>{"Sons/sample/apple", "Sons/sample/ball"}));
  EXPECT_TRUE(plat::logContains("Resources: released Sons/sample/apple"));
  EXPECT_TRUE(plat::logContains("Resources: released Sons/sample/ball"));
  EXPECT_TRUE(plat::logContains("2 unused assets released"));
  EXPECT_EQ(plat::AudioClip::load("Sons/sample/dog"), mantido);
  EXPECT_EQ(plat::AudioClip::load("Sons/sample/cat"), app.eng().find("guarda")->get<Guarda>()->clip);
  // A released clip loads again, with its length.
  EXPECT_GT(plat::AudioClip::load("Sons/sample/apple").length(), 0);

  plat::clearLog();
  plat::Resources::collectGarbage();
  EXPECT_EQ(plat::logLines().size(), 1u);
  plat::Registry::clear();
}

}  // namespace
