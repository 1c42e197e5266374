// Pictures received at run time: a whole PNG becomes a picture of its own, sized in the manifest;
// what is no whole PNG is refused, so the caller keeps the picture it showed.
#include "platform/store/received_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/store/assets.h"

namespace {

// A PNG's signature, its header chunk for w × h and its end chunk (checksums are not read here).
std::string png(int w, int h, bool fim = true) {
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  std::string b = "\x89PNG\r\n\x1a\n";
  b += u32(13) + "IHDR" + u32(static_cast<uint32_t>(w)) + u32(static_cast<uint32_t>(h)) + std::string("\x08\x06\0\0\0", 5) +
       u32(0);
  if (fim) b += u32(0) + "IEND" + u32(0xAE426082u);
  return b;
}

TEST(ReceivedPicture, AWholePngIsNamedSizedAndKeptAndTheSameBytesKeepTheirName) {
  const std::string a = plat::receivePicture("videos/m/tumb_a.png", png(300, 240));
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a.ends_with("videos/m/tumb_a.png")) << a;
  ASSERT_NE(plat::receivedPictureBytes(a), nullptr);
  EXPECT_EQ(*plat::receivedPictureBytes(a), png(300, 240));
  EXPECT_EQ(plat::assets().pictureSize(a), (std::pair<int, int>{300, 240}));
  EXPECT_EQ(plat::receivePicture("videos/m/tumb_a.png", png(300, 240)), a) << "nothing new arrived";

  const std::string b = plat::receivePicture("videos/m/tumb_a.png", png(64, 32));
  EXPECT_NE(b, a) << "new bytes, a new picture (the old one may still be drawn)";
  EXPECT_EQ(plat::assets().pictureSize(b), (std::pair<int, int>{64, 32}));
  EXPECT_EQ(plat::receivedPictureBytes("videos/m/tumb_a.png"), nullptr) << "the address is not a picture's name";
}

TEST(ReceivedPicture, WhatIsNoWholePngIsRefused) {
  const std::string casos[] = {"", "<html>404</html>", png(10, 10, false), png(0, 10), png(1 << 20, 4),
                               png(10, 10).substr(0, 30)};
  for (const std::string& bytes : casos) EXPECT_EQ(plat::receivePicture("Lab/x.png", bytes), "") << bytes.size();
}

}  // namespace
