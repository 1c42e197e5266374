/*
 * Checks the percent and HTML converters with tables of input and expected output. Most encoder
 * rows are also decoded back, and separate tests feed the decoders text that no encoder here would
 * write, such as cut-off escapes and references to invalid characters.
 */
#include "platform/text/encoding.h"

#include <gtest/gtest.h>

namespace {

// percentEncode, and percentEncodeData (a data value by RFC 3986: only A-Z a-z 0-9 - . _ ~ stay).
TEST(Encoding, PercentEncode) {
  struct Case {
    const char* in;
    const char* out;
    // Expected from percentEncodeData; it differs from `out` only where the input holds one of : ,
    // / @ * |.
    const char* data;
  } cases[] = {
      {"", "", ""},
      {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
      {":,/@*|", ":,/@*|", "%3A%2C%2F%40%2A%7C"},
      {"a b", "a%20b", "a%20b"},
      {"1+1", "1%2B1", "1%2B1"},
      {"a&b=c#d%e", "a%26b%3Dc%23d%25e", "a%26b%3Dc%23d%25e"},
      {"?'\"<>;!$()[]{}\\^`", "%3F%27%22%3C%3E%3B%21%24%28%29%5B%5D%7B%7D%5C%5E%60",
       "%3F%27%22%3C%3E%3B%21%24%28%29%5B%5D%7B%7D%5C%5E%60"},
      {"ação", "a%C3%A7%C3%A3o", "a%C3%A7%C3%A3o"},
      {"😀", "%F0%9F%98%80", "%F0%9F%98%80"},
      {"\t\n", "%09%0A", "%09%0A"},
      {"SELECT count(*) AS conta", "SELECT%20count%28*%29%20AS%20conta", "SELECT%20count%28%2A%29%20AS%20conta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(plat::percentEncode(c.in), c.out);
    EXPECT_EQ(plat::percentDecode(c.out), c.in);
    EXPECT_EQ(plat::percentEncodeData(c.in), c.data);
    EXPECT_EQ(plat::percentDecode(c.data), c.in);
  }
  // Every byte value survives the round trip; the data form holds nothing but unreserved characters
  // and escapes.
  std::string all;
  // Includes the zero byte and bytes that are not valid UTF-8, since the encoders work on bytes
  // and not on characters.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(plat::percentDecode(plat::percentEncode(all)), all);
  const std::string data = plat::percentEncodeData(all);
  EXPECT_EQ(plat::percentDecode(data), all);
  EXPECT_EQ(data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos);
}

// A failed escape gives up only its '%', so what follows is still decoded: "%%41" becomes "%A". In
// "%252" the '%' that comes out is not joined with the 2 behind it.
TEST(Encoding, PercentDecodeLeavesOddInputAlone) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a+b", "a+b"},       {"%41%62", "Ab"},    {"%c3%a7", "ç"},  {"100%", "100%"},
      {"%4", "%4"},         {"%zz%41", "%zzA"},  {"%%41", "%A"},   {"%2", "%2"},
      {"%252", "%2"},       {"%", "%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(plat::percentDecode(c.in), c.out);
  }
  // The expected string needs its length, because it begins with a zero byte.
  EXPECT_EQ(plat::percentDecode(std::string_view("%00x", 4)), std::string("\0x", 2));
}

// Encoding is not idempotent: the last row turns the '&' of an existing reference into "&amp;"
// again, and one decoding takes off just that layer.
TEST(Encoding, Html) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"plain ção", "plain ção"},
      {"a & b", "a &amp; b"},
      {"<b>\"x\"</b>", "&lt;b&gt;&quot;x&quot;&lt;/b&gt;"},
      {"it's", "it&#39;s"},
      {"&amp;", "&amp;amp;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(plat::htmlEncode(c.in), c.out);
    EXPECT_EQ(plat::htmlDecode(c.out), c.in);
  }
}

// Rows with equal input and output are references that must stay as they are. In "a & b; c" the
// text between '&' and ';' is " b", which is neither a name nor a number.
TEST(Encoding, HtmlDecodeReferences) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"&apos;&quot;", "'\""},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#231;&#xE7;", "çç"},
      {"&#x1F600;", "😀"},
      {"&#0;", "&#0;"},            // no character
      {"&#xD800;", "&#xD800;"},    // a surrogate
      {"&#x110000;", "&#x110000;"},
      {"&#;&#x;&#12a;", "&#;&#x;&#12a;"},
      {"&nbsp;&copy;", "&nbsp;&copy;"},  // only the few names above
      {"a & b; c", "a & b; c"},
      {"&amp", "&amp"},
      {"&&lt;", "&<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(plat::htmlDecode(c.in), c.out);
  }
}

}  // namespace
