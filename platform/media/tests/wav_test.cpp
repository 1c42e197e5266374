/*
 * Checks the WAV writer and reader against each other and against bytes worked out by hand. The
 * exact-bytes test pins the layout, so the round trip cannot pass merely because both sides share
 * a mistake. The other tests edit or cut encoded files at fixed offsets, which hold because the
 * encoder writes a plain 44-byte header.
 */
#include "platform/media/wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

std::string le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return s;
}

TEST(Wav, ExactBytesOfATinyClip) {
  const std::string got = plat::encodeWav({0.0f, 1.0f, -1.0f, 0.5f}, 2, 8000);
  // 4 samples take 8 bytes, so the RIFF size is 36 + 8 = 44; 8000 Hz * 2 channels * 2 bytes =
  // 32000 bytes a second. The strings with zero bytes need their explicit length. In the data, -1
  // is -32767 (01 80) and 0.5 is 16383.5 cut to 16383 (ff 3f).
  const std::string want = std::string("RIFF") + le32(44) + "WAVEfmt " + le32(16) +
                           std::string("\x01\x00\x02\x00", 4) + le32(8000) + le32(32000) +
                           std::string("\x04\x00\x10\x00", 4) + "data" + le32(8) +
                           std::string("\x00\x00\xff\x7f\x01\x80\xff\x3f", 8);
  EXPECT_EQ(got, want);
  // No samples is valid input: the header alone, not the empty string of a refusal.
  EXPECT_EQ(plat::encodeWav({}, 1, 44100).size(), 44u);
}

TEST(Wav, RoundTripWithinQuantisationAndClipping) {
  std::vector<float> in;
  for (int i = 0; i < 2000; ++i) in.push_back(static_cast<float>(std::sin(i * 0.01) * 0.9));
  in.insert(in.end(), {1.7f, -3.0f, 1.0f, -1.0f, NAN, 0.0f});
  auto w = plat::decodeWav(plat::encodeWav(in, 1, 44100));
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->sampleRate, 44100);
  ASSERT_EQ(w->samples.size(), in.size());
  // The encoder truncates, which loses less than one step of 1/32767.
  for (size_t i = 0; i < 2000; ++i) ASSERT_NEAR(w->samples[i], in[i], 1.0f / 32767) << i;
  const float tail[] = {1.0f, -1.0f, 1.0f, -1.0f, 0.0f, 0.0f};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(w->samples[2000 + i], tail[i]) << i;
}

TEST(Wav, ExtraChunksBeforeDataAndShortData) {
  std::string file = plat::encodeWav({0.25f, -0.25f, 0.5f, -0.5f}, 2, 22050);
  // A LIST chunk of odd size (with its pad byte) between "fmt " and "data".
  file.insert(36, std::string("LIST") + le32(3) + "abc" + std::string(1, '\0'));
  auto w = plat::decodeWav(file);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->channels, 2);
  EXPECT_EQ(w->samples.size(), 4u);
  EXPECT_NEAR(w->samples[3], -0.5f, 1e-4);
  // Data cut mid-frame: the whole frames that are there.
  auto cut = plat::decodeWav(std::string_view(file).substr(0, file.size() - 3));
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->samples.size(), 2u);
}

TEST(Wav, RefusesBadFiles) {
  const std::string good = plat::encodeWav({0.1f, 0.2f}, 1, 8000);
  // Overwrites bytes in a copy without moving the rest, so each such case breaks a single header
  // field.
  auto with = [&](size_t at, std::string bytes) {
    return std::string(good).replace(at, bytes.size(), bytes);
  };
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"riff only", "RIFF"},
      {"not wave", with(8, "AVI ")},
      {"cut in fmt", good.substr(0, 30)},
      {"cut before data", good.substr(0, 36)},
      {"float format", with(20, std::string("\x03\x00", 2))},
      {"8 bits", with(34, std::string("\x08\x00", 2))},
      {"no channels", with(22, std::string("\x00\x00", 2))},
      {"wrong block align", with(32, std::string("\x04\x00", 2))},
      {"short fmt", with(16, le32(14))},
      {"data before fmt", good.substr(0, 12) + good.substr(36)},
      {"chunk past the end", good.substr(0, 36) + "LIST" + le32(1000) + "xx"},
  };
  for (const auto& c : cases) EXPECT_FALSE(plat::decodeWav(c.bytes).has_value()) << c.name;
  EXPECT_EQ(plat::encodeWav({0.1f}, 0, 8000), "");
  EXPECT_EQ(plat::encodeWav({0.1f}, 1, 0), "");
}

// A recording cut anywhere (a broken upload, a full disk): never a fault; what reads is the
// whole frames before the cut, as written.
TEST(Wav, EveryCutOfAFileGivesNothingOrItsWholeFramesBeforeTheCut) {
  // 12 stereo frames of 4 bytes after the header: 92 bytes in all.
  std::vector<float> in;
  for (int i = 0; i < 24; ++i) in.push_back(static_cast<float>(i - 12) / 16.0f);
  const std::string whole = plat::encodeWav(in, 2, 8000);
  const auto all = plat::decodeWav(whole);
  ASSERT_TRUE(all.has_value());
  for (size_t n = 0; n < whole.size(); ++n) {
    std::optional<plat::WavData> part;
    ASSERT_NO_THROW(part = plat::decodeWav(std::string_view(whole).substr(0, n))) << n;
    // Below 44 bytes the header of the data chunk is incomplete; at exactly 44 the file reads as a
    // clip without samples.
    if (n < 44) {
      EXPECT_FALSE(part.has_value()) << n;
      continue;
    }
    ASSERT_TRUE(part.has_value()) << n;
    // The division drops the partial frame: n = 51 gives 7 / 4 * 2 = 2 samples.
    EXPECT_EQ(part->samples.size(), (n - 44) / 4 * 2) << n;
    EXPECT_TRUE(std::equal(part->samples.begin(), part->samples.end(), all->samples.begin())) << n;
  }
}

}  // namespace
