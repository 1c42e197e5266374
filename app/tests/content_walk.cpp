// Every scene and screen template the app registers, opened as a launcher opens it and played for a
// few seconds untouched, against the files that come with the app: each picture an image, raw image
// or sprite shows (also those of objects still hidden) and each clip a screen loads into a source or
// a sound list must be in the manifest and have its file (assets/NAME.png; assets/NAME.wav or .mp3).
// One failure lists every fault at once, one line each: "SCENE: missing picture NAME (why)".
//
// Its own program, so that it can run before every scene has its content:
//   build/bin/app_content_walk
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/front/front.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPlaySeconds = 4.0;  // long enough for the opening steps of a screen
constexpr double kLookEvery = 0.5;

// What one scene or template names.
struct Named {
  std::set<std::string> pictures, clips;
};

// A name of the app's own files (not a downloaded or recorded one).
bool ownFile(const std::string& name) { return !name.empty() && name.find("://") == std::string::npos; }

// Every picture and clip the loaded objects name now, shown or hidden, and every clip asked for so far.
void look(plat::Engine& eng, Named& out) {
  eng.visitAll([&](plat::GameObject& o) {
    for (auto* i : o.getAll<plat::Image>())
      if (ownFile(i->sprite)) out.pictures.insert(i->sprite);
    for (auto* r : o.getAll<plat::RawImage>())
      if (ownFile(r->texture)) out.pictures.insert(r->texture);
    for (auto* s : o.getAll<plat::SpriteRenderer>())
      if (ownFile(s->sprite)) out.pictures.insert(s->sprite);
    for (auto* a : o.getAll<plat::AudioSource>())
      if (a->clip && a->clip.samples() == 0 && a->clip.encodedBytes().empty() && ownFile(a->clip.name()))
        out.clips.insert(a->clip.name());
  });
  for (const auto& c : plat::AudioClip::named())
    if (ownFile(c)) out.clips.insert(c);
}

// Runs the app that `open` started for a few seconds, looking at what it names as it goes.
Named play(plat::TestApp& app) {
  Named n;
  look(app.eng(), n);
  for (double t = 0; t < kPlaySeconds; t += kLookEvery) {
    app.advance(kLookEvery);
    look(app.eng(), n);
  }
  return n;
}

Named walkScene(const std::string& scene) {
  plat::TestApp app;
  app::registerAll();
  plat::prefs().setString("CenaChamada", scene);  // as a launcher opens it
  app.load(scene);
  Named n = play(app);
  plat::Registry::clear();
  return n;
}

Named walkTemplate(const std::string& name) {
  plat::TestApp app;
  app::registerAll();
  const std::string host = "ContentWalkHost";
  plat::Registry::addScene(host, [](plat::Scene& s) { plat::ui::canvas(s); });
  app.load(host);
  app.eng().instantiate(name, app.eng().find("Canvas"));
  Named n = play(app);
  plat::Registry::clear();
  return n;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Why a picture cannot be shown, "" when it can.
std::string pictureFault(const std::string& name) {
  if (!plat::assets().picture(name)) return "not in the manifest";
  const std::string png = plat::front::assetPath(name, ".png");
  return exists(png) ? "" : "no file " + png;
}

// Why a clip cannot be heard, "" when it can.
std::string clipFault(const std::string& name) {
  if (!plat::assets().clipLength(name)) return "not in the manifest";
  if (exists(plat::front::assetPath(name, ".wav")) || exists(plat::front::assetPath(name, ".mp3"))) return "";
  return "no file " + plat::front::assetPath(name, ".mp3");
}

void judge(const std::string& who, const Named& n, std::vector<std::string>& faults) {
  for (const auto& p : n.pictures)
    if (auto why = pictureFault(p); !why.empty()) faults.push_back(who + ": missing picture " + p + " (" + why + ")");
  for (const auto& c : n.clips)
    if (auto why = clipFault(c); !why.empty()) faults.push_back(who + ": missing clip " + c + " (" + why + ")");
}

TEST(ContentWalk, EveryPictureAndClipOfARegisteredSceneOrTemplateHasItsFile) {
  app::registerAll();
  const std::vector<std::string> scenes = plat::Registry::sceneNames(), templates = plat::Registry::templateNames();
  plat::Registry::clear();
  ASSERT_FALSE(scenes.empty());

  std::vector<std::string> faults;
  size_t pictures = 0, clips = 0;
  // How many of those walked have a fault.
  auto walk = [&](const std::string& who, const Named& n) -> size_t {
    const size_t before = faults.size();
    judge(who, n, faults);
    pictures += n.pictures.size();
    clips += n.clips.size();
    return faults.size() > before ? 1 : 0;
  };
  size_t scenesAtFault = 0, templatesAtFault = 0;
  for (const auto& s : scenes) scenesAtFault += walk(s, walkScene(s));
  for (const auto& t : templates) templatesAtFault += walk("template " + t, walkTemplate(t));

  // A walk that saw nothing would pass whatever the pack holds.
  EXPECT_GT(pictures, scenes.size());
  EXPECT_GT(clips, 0u);
  std::string list;
  for (const auto& f : faults) list += "\n" + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " pictures and clips without a file, in " << scenesAtFault << " of "
                              << scenes.size() << " scenes and " << templatesAtFault << " of " << templates.size()
                              << " templates:" << list;
}

}  // namespace
