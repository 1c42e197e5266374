/*
 * Checks the base64 pair against known vectors, by round trips over all byte values, and with
 * input the decoder must skip or refuse.
 */
#include "platform/text/base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : vectors) {
    EXPECT_EQ(plat::base64Encode(plain), coded);
    EXPECT_EQ(plat::base64Decode(coded), plain);
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // The lengths leave remainders 0, 1 and 2 when divided by three, so each padding form occurs.
  for (size_t len : {0u, 1u, 2u, 3u, 100u, 256u}) {
    const std::string part = all.substr(0, len);
    const std::string coded = plat::base64Encode(part);
    EXPECT_EQ(coded.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(plat::base64Decode(coded), part) << len;
  }
  // The bits 111110 111111 111100 are indexes 62, 63 and 60, which brings in both '+' and '/'.
  EXPECT_EQ(plat::base64Encode(std::string("\xfb\xff", 2)), "+/8=");
}

TEST(Base64, DecodingSkipsWhitespace) {
  EXPECT_EQ(plat::base64Decode("Zm9v\r\nYmFy\n"), "foobar");
  EXPECT_EQ(plat::base64Decode(" Zm 9v\tYg= =\n"), "foob");
  EXPECT_EQ(plat::base64Decode("\n \n"), "");
}

TEST(Base64, RefusesBadInput) {
  const char* bad[] = {
      "Zm9", "Z", "Zg=", "Zg",  // not whole groups
      "Z===", "====",           // padding too early
      "Zg==Zg==", "Zm=v",       // data after padding
      "Zm9v!", "Zm9v-_==",      // characters outside the alphabet (the URL alphabet too)
  };
  for (const char* b : bad) EXPECT_FALSE(plat::base64Decode(b).has_value()) << b;
  // The explicit length keeps the zero bytes; as a C string this would end after "Zm9v" and decode
  // well.
  EXPECT_FALSE(plat::base64Decode(std::string_view("Zm9v\0\0\0\0", 8)).has_value());
}

}  // namespace
