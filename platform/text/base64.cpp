#include "platform/text/base64.h"

#include <openssl/evp.h>

#include <limits>

namespace plat {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool inAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string base64Encode(std::string_view in) {
  if (in.empty()) return "";
  std::string out;
  // OpenSSL takes an int length: long inputs go in pieces of whole groups.
  constexpr size_t kPiece = size_t{3} * (std::numeric_limits<int>::max() / 8);
  for (size_t at = 0; at < in.size(); at += kPiece) {
    const size_t n = std::min(kPiece, in.size() - at);
    const size_t start = out.size();
    out.resize(start + (n + 2) / 3 * 4 + 1);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + start),
                                        reinterpret_cast<const unsigned char*>(in.data() + at), static_cast<int>(n));
    out.resize(start + static_cast<size_t>(written));
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  // OpenSSL decodes whole groups and does not tell padding from data: the text is checked here
  // (alphabet, whole groups, padding only at the very end) and the padding bytes are cut after.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!isSpace(c)) clean += c;
  if (clean.empty()) return std::string();
  if (clean.size() % 4 != 0 || clean.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  size_t pad = 0;
  while (pad < 2 && clean[clean.size() - 1 - pad] == '=') ++pad;
  for (size_t i = 0; i < clean.size() - pad; ++i)
    if (!inAlphabet(clean[i])) return std::nullopt;
  std::string out(clean.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (n < 0 || static_cast<size_t>(n) != out.size()) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

}  // namespace plat
