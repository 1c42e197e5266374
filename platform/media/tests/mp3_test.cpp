// Lengths of MPEG audio streams read from their frame headers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/media/mp3.h"

using plat::mp3Length;

namespace {

// A frame header of MPEG 1 layer III at 44.1 kHz and 128 kbit/s (417 bytes a frame).
std::string quadro(char canais = '\xC0') {
  std::string f(417, '\0');
  f[0] = '\xFF';
  f[1] = '\xFB';
  f[2] = '\x90';
  f[3] = canais;
  return f;
}

TEST(Mp3, LengthFromFramesXingCountAndTags) {
  const double porQuadro = 1152.0 / 44100.0;
  // Whole frames: at least the length asked.
  std::string um = plat::silentMp3(1.0);
  EXPECT_EQ(um.size() % 417, 0u);
  EXPECT_NEAR(*mp3Length(um), 39 * porQuadro, 1e-9);
  // An ID3v2 tag before the first frame is skipped (size in sync-safe bytes: 0x0101 = 129).
  std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x01\x01", 10) + std::string(129, 'x');
  EXPECT_NEAR(*mp3Length(id3 + um), 39 * porQuadro, 1e-9);
  // A Xing frame (stereo: 32 bytes of side information) says how many frames follow.
  std::string xing = quadro('\x00');
  xing.replace(4 + 32, 12, std::string("Xing\0\0\0\x01\0\0\x03\xE8", 12));  // 1000 frames
  EXPECT_NEAR(*mp3Length(xing + quadro('\x00')), 1000 * porQuadro, 1e-9);
  // A count of no frames is not believed: the frames are counted.
  std::string xing0 = quadro('\x00');
  xing0.replace(4 + 32, 12, std::string("Xing\0\0\0\x01\0\0\0\0", 12));
  EXPECT_NEAR(*mp3Length(xing0 + quadro('\x00')), 2 * porQuadro, 1e-9);
  // A cut-off last frame does not count; an ID3v1 tag at the end is fine.
  EXPECT_NEAR(*mp3Length(quadro() + quadro() + quadro().substr(0, 100)), 2 * porQuadro, 1e-9);
  EXPECT_NEAR(*mp3Length(quadro() + "TAG" + std::string(125, ' ')), porQuadro, 1e-9);
  // MPEG 2 layer III at 22.05 kHz, 64 kbit/s: 576 samples, 72 * 64000 / 22050 = 208 bytes a frame.
  std::string m2(208, '\0');
  m2[0] = '\xFF', m2[1] = '\xF3', m2[2] = '\x80', m2[3] = '\xC0';
  EXPECT_NEAR(*mp3Length(m2 + m2), 2 * 576.0 / 22050.0, 1e-9);
}

TEST(Mp3, NoValidFrameGivesNothing) {
  const std::string casos[] = {
      "",
      "<html><body>404 Not Found</body></html>",
      std::string("\xFF\xFB\x90", 3),                    // a header cut short
      std::string("\xFF\xFB\xF0\xC0", 4) + std::string(400, '\0'),  // bitrate index 15
      std::string("\xFF\xFB\x9C\xC0", 4) + std::string(400, '\0'),  // sample-rate index 3
      std::string("\xFF\xF9\x90\xC0", 4) + std::string(400, '\0'),  // layer 0 (reserved)
      "ID3\x03\x00\x00\x7F\x7F\x7F\x7F",                 // a tag longer than the data
      quadro().substr(0, 100),                           // a file cut inside its first frame
      quadro().substr(0, 416),
      std::string("ID3\x03\x00\x00\x00\x00\x00\x02xx", 12) + quadro().substr(0, 5),
  };
  for (const std::string& c : casos) EXPECT_FALSE(mp3Length(c)) << c.size();
}

// A download or a copy cut anywhere: never a fault, and never longer than the whole file.
TEST(Mp3, EveryCutOfAFileGivesNothingOrLess) {
  std::string xing = quadro('\x00');
  xing.replace(4 + 32, 12, std::string("Xing\0\0\0\x01\0\0\x00\x03", 12));  // 3 frames
  const std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x00\x04", 10) + "abcd";
  for (const std::string& whole : {id3 + quadro() + quadro() + quadro(), xing + quadro('\x00') + quadro('\x00')}) {
    const double full = mp3Length(whole).value_or(-1);
    ASSERT_GT(full, 0);
    for (size_t n = 0; n < whole.size(); ++n) {
      std::optional<double> part;
      ASSERT_NO_THROW(part = mp3Length(std::string_view(whole).substr(0, n))) << n;
      if (part) {
        EXPECT_LE(*part, full) << n;
      }
    }
  }
}

}  // namespace
