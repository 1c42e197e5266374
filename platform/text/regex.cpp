// Wraps PCRE2's 8-bit library: the constructor compiles a pattern once, and the queries run the
// compiled code on a subject. matches, fullMatch and groups go through search, which makes fresh
// match data for each call, while replace calls PCRE2's substitution directly. A null code marks a
// pattern that failed to compile, and each path checks for it before calling PCRE2. The width must
// be defined before pcre2.h is included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/text/regex.h"

#include <pcre2.h>

#include "platform/core/log.h"

namespace plat {
namespace {

pcre2_code* as(void* p) { return static_cast<pcre2_code*>(p); }

// PCRE2 wants a non-null pointer even for an empty text.
PCRE2_SPTR bytes(std::string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.empty() ? "" : s.data()); }

std::string errorText(int code) {
  PCRE2_UCHAR buf[256];
  int n = pcre2_get_error_message(code, buf, sizeof buf);
  return n < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
}

// Owns one match data block, so every return in search frees it. It is sized from the pattern and
// has room for all groups; copying is off because two owners would free the same block.
struct MatchData {
  explicit MatchData(const pcre2_code* code) : md(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(md); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* md;
};

}  // namespace

void Regex::CodeFree::operator()(void* code) const { pcre2_code_free(as(code)); }

Regex::Regex(std::string_view pattern, bool caseless) : pattern_(pattern) {
  // Ill-formed bytes are tolerated in subjects only; a pattern that is not valid UTF-8 still fails
  // to compile.
  uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (caseless ? PCRE2_CASELESS : 0);
  int err = 0;
  PCRE2_SIZE offset = 0;
  code_.reset(pcre2_compile(bytes(pattern), pattern.size(), options, &err, &offset, nullptr));
  if (!code_)
    log("Regex: bad pattern \"" + pattern_ + "\" at " + std::to_string(offset) + ": " + errorText(err));
}

// The compiled code is duplicated, since each object frees its own. Copying a failed pattern gives
// another failed one.
Regex::Regex(const Regex& other) : pattern_(other.pattern_), code_(pcre2_code_copy(as(other.code_.get()))) {}

Regex& Regex::operator=(const Regex& other) {
  // The copy is complete before the move assignment replaces the old pattern and code.
  if (this != &other) *this = Regex(other);
  return *this;
}

Regex::~Regex() = default;

// Runs one match; returns PCRE2's result (> 0 on a match) and fills `groups` when asked.
int Regex::search(std::string_view subject, bool whole, std::vector<std::string>* groups) const {
  if (!code_) return PCRE2_ERROR_NOMATCH;
  MatchData data(as(code_.get()));
  if (!data.md) return PCRE2_ERROR_NOMEMORY;
  // Anchoring inside the match makes PCRE2 backtrack: "a|ab" on "ab" would otherwise stop after
  // "a" and look like a partial match.
  const uint32_t options = whole ? PCRE2_ANCHORED | PCRE2_ENDANCHORED : 0;
  int rc = pcre2_match(as(code_.get()), bytes(subject), subject.size(), 0, options, data.md, nullptr);
  if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) log("Regex: match failed for \"" + pattern_ + "\": " + errorText(rc));
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
  // With invalid UTF allowed, the anchors hold per well-formed stretch only, so check the span itself.
  if (rc > 0 && whole && (ov[0] != 0 || ov[1] != subject.size())) return PCRE2_ERROR_NOMATCH;
  if (rc > 0 && groups) {
    uint32_t count = 0;
    pcre2_pattern_info(as(code_.get()), PCRE2_INFO_CAPTURECOUNT, &count);
    for (uint32_t i = 0; i <= count; ++i) {
      // `rc` is one more than the highest group that was set, so later groups have no valid
      // offsets to read. For (\w+)(?:-(\d+))? on "ação" it is 2, and group 2 reads "".
      bool set = i < static_cast<uint32_t>(rc) && ov[2 * i] != PCRE2_UNSET;
      groups->emplace_back(set ? subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]) : std::string_view());
    }
  }
  return rc;
}

bool Regex::matches(std::string_view subject) const { return search(subject, false, nullptr) > 0; }

bool Regex::fullMatch(std::string_view subject) const {
  return search(subject, true, nullptr) > 0;
}

std::vector<std::string> Regex::groups(std::string_view subject) const {
  std::vector<std::string> out;
  search(subject, false, &out);
  return out;
}

std::string Regex::replace(std::string_view subject, std::string_view replacement) const {
  if (!code_) return std::string(subject);
  const uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  // A first guess. Replacing both b's of "abcb" with 300 characters starts with 320 bytes but
  // needs 603, so the second attempt runs with exactly that size.
  std::string out(subject.size() + replacement.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE size = out.size();
    int rc = pcre2_substitute(as(code_.get()), bytes(subject), subject.size(), 0, options, nullptr, nullptr,
                              bytes(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(out.data()),
                              &size);
    if (rc == PCRE2_ERROR_NOMEMORY) {  // `size` now holds the length needed, with the terminator
      out.resize(size);
      continue;
    }
    if (rc < 0) {
      log("Regex: replace failed for \"" + pattern_ + "\": " + errorText(rc));
      return std::string(subject);
    }
    // On success `size` leaves out the terminator.
    out.resize(size);
    return out;
  }
  return std::string(subject);
}

}  // namespace plat
