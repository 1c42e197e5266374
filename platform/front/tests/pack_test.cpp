// The content pack as shipped: every clip of the manifest has one file that the front end decodes,
// long enough to be heard and not silent, with the manifest's length; every picture has a PNG of the
// manifest's size; and the content table gives a text to every clip and a source to every picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/front/sound.h"
#include "platform/media/mp3.h"

namespace {

namespace fs = std::filesystem;
// ZELTO_SOURCE_DIR has to be a string literal, because it is joined to "/assets" by literal
// concatenation.
const fs::path kAssets = ZELTO_SOURCE_DIR "/assets";

// A file that cannot be opened gives an empty string rather than an error: the JSON parser then
// throws on it, and the PNG test's size check turns it into a fault.
std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Parsed afresh on each call and returned by value; a missing or malformed manifest throws, which
// fails the calling test.
nlohmann::json manifest() { return nlohmann::json::parse(readFile(kAssets / "manifest.json")); }

// Everything the content table lists under `kind` ("clips" or "pictures"), over all its files.
std::map<std::string, nlohmann::json> table(const char* kind) {
  std::map<std::string, nlohmann::json> all;
  for (const auto& e : fs::directory_iterator(kAssets / "content")) {
    if (e.path().extension() != ".json") continue;
    const nlohmann::json doc = nlohmann::json::parse(readFile(e.path()));
    // A content file may list only one of the two kinds, and at() would throw for the other.
    if (!doc.contains(kind)) continue;
    // A name listed in two files keeps the entry read last, and the order of a directory_iterator
    // is unspecified.
    for (const auto& [name, entry] : doc.at(kind).items()) all[name] = entry;
  }
  return all;
}

std::string listed(const std::vector<std::string>& faults) {
  std::string s;
  for (const auto& f : faults) s += "\n  " + f;
  return s;
}

TEST(ContentPack, EveryClipHasOneFileHeardForItsLength) {
  constexpr double kShortest = 0.3;   // seconds
  constexpr float kQuietest = 0.05f;  // peak, of full scale
  // Faults are gathered instead of asserted one by one, so a single run names all the bad clips.
  std::vector<std::string> faults;
  // Held in a local copy: items() on the temporary manifest would refer to a destroyed object
  // inside the loop.
  const auto clips = manifest().at("clips");
  // With no clips the loop would check nothing and the test would pass.
  ASSERT_FALSE(clips.empty());
  for (const auto& [name, entry] : clips.items()) {
    const fs::path wav = kAssets / (name + ".wav"), mp3 = kAssets / (name + ".mp3");
    const bool hasWav = fs::exists(wav), hasMp3 = fs::exists(mp3);
    if (!hasWav && !hasMp3) {
      faults.push_back(name + ": no file");
      continue;
    }
    if (hasWav && hasMp3) faults.push_back(name + ": both a .wav and a .mp3");
    // When both files exist, the .mp3 is the one checked from here on.
    const std::string bytes = readFile(hasMp3 ? mp3 : wav);
    std::string why;
    const auto pcm = plat::front::decodeSound(bytes, why);
    if (!pcm) {
      faults.push_back(name + ": not decoded (" + why + ")");
      continue;
    }
    // Stays 0 when there are no samples, so an empty decode also counts as silent.
    float peak = 0;
    for (float s : pcm->samples) peak = std::max(peak, std::fabs(s));
    if (pcm->seconds() < kShortest) faults.push_back(name + ": lasts " + std::to_string(pcm->seconds()) + " s");
    if (peak < kQuietest) faults.push_back(name + ": silent (peak " + std::to_string(peak) + ")");
    const double length = entry.at("length").get<double>();
    // An MP3's length comes from its bytes, not from the decoded samples; an unreadable length
    // counts as 0 and so disagrees with any manifest length above 0.01 s.
    const double fromFile = hasMp3 ? plat::mp3Length(bytes).value_or(0) : pcm->seconds();
    if (std::fabs(length - fromFile) > 0.01)
      faults.push_back(name + ": the manifest says " + std::to_string(length) + " s, the file " + std::to_string(fromFile) + " s");
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " clips at fault:" << listed(faults);
}

TEST(ContentPack, EveryPictureHasAPngOfTheManifestsSize) {
  std::vector<std::string> faults;
  const auto pictures = manifest().at("pictures");
  ASSERT_FALSE(pictures.empty());
  for (const auto& [name, entry] : pictures.items()) {
    const std::string png = readFile(kAssets / (name + ".png"));
    // The 24 bytes are signature (8), chunk length (4), chunk type (4), width (4) and height (4),
    // so the reads below end at byte 23. The size is tested first because compare() throws when
    // its start lies past the end.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0) {
      faults.push_back(name + ": no PNG file");
      continue;
    }
    // PNG stores numbers with the high byte first: 00 00 07 80 is 7 * 256 + 128 = 1920. Without
    // the cast to uint8_t, a signed char 0x80 would widen to -128 and its sign bits would spoil
    // the OR.
    auto be32 = [&](size_t at) {
      return static_cast<int>(static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                              static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
    };
    const int w = be32(16), h = be32(20);
    if (w != entry.at("width").get<int>() || h != entry.at("height").get<int>())
      faults.push_back(name + ": " + std::to_string(w) + "x" + std::to_string(h) + " in the file, " +
                       entry.dump() + " in the manifest");
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " pictures at fault:" << listed(faults);
}

// The table is where the pack comes from: a clip or picture it does not give cannot be made again.
TEST(ContentPack, TheTableGivesEveryClipATextAndEveryPictureASource) {
  const auto m = manifest();
  std::vector<std::string> faults;
  const auto clips = table("clips"), pictures = table("pictures");
  for (const auto& [name, entry] : m.at("clips").items()) {
    auto it = clips.find(name);
    // value() gives "" for an absent key, so a missing text and an empty one are the same fault.
    if (it == clips.end() || it->second.value("text", "").empty()) faults.push_back("clip " + name + ": no text");
  }
  for (const auto& [name, entry] : m.at("pictures").items()) {
    auto it = pictures.find(name);
    // Only the presence of either key is checked, not what it holds.
    if (it == pictures.end() || !(it->second.contains("emoji") || it->second.contains("svg")))
      faults.push_back("picture " + name + ": no source");
  }
  // The other direction: names the table has but the manifest lacks, so both must list the same
  // names.
  for (const auto& [name, entry] : clips)
    if (!m.at("clips").contains(name)) faults.push_back("clip " + name + ": not in the manifest");
  for (const auto& [name, entry] : pictures)
    if (!m.at("pictures").contains(name)) faults.push_back("picture " + name + ": not in the manifest");
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
