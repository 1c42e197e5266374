#pragma once
// Regular expressions on PCRE2 in UTF mode with Unicode properties: \w, \d, \b and caseless matching
// know the letters of every script. A subject that is not valid UTF-8 is searched as it is; the
// ill-formed bytes match nothing but never stop the search.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Regex {
 public:
  // A pattern that does not compile leaves ok() false and writes one line to the debug log; every
  // query then finds nothing and replace() returns the subject unchanged.
  explicit Regex(std::string_view pattern, bool caseless = false);
  Regex(const Regex& other);
  Regex& operator=(const Regex& other);
  Regex(Regex&&) noexcept = default;
  Regex& operator=(Regex&&) noexcept = default;
  ~Regex();

  bool ok() const { return code_ != nullptr; }
  const std::string& pattern() const { return pattern_; }
  // True when the pattern matches anywhere in `subject`.
  bool matches(std::string_view subject) const;
  // True when the pattern matches the whole of `subject`.
  bool fullMatch(std::string_view subject) const;
  // The first match: the whole match, then every group ("" for a group that took no part).
  // Empty when nothing matches.
  std::vector<std::string> groups(std::string_view subject) const;
  // Replaces every match; `replacement` may name groups as $1, ${1} or ${name}, and $$ is a dollar.
  std::string replace(std::string_view subject, std::string_view replacement) const;

 private:
  struct CodeFree {
    void operator()(void* code) const;
  };
  int search(std::string_view subject, bool whole, std::vector<std::string>* groups) const;

  std::string pattern_;
  std::unique_ptr<void, CodeFree> code_;  // pcre2_code_8
};

}  // namespace plat
