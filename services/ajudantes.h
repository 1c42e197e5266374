#pragma once
// Small helpers of the school-service screens.
#include <string>

#include "platform/core/object.h"
#include "platform/text/text.h"

namespace services::ajuda {

inline void ativa(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}
template <class T>
void ativa(const plat::Comp<T>& c, bool on) {
  if (c) c->gameObject()->setActive(on);
}

// Text in a language: 0 Portuguese, 1 English, 2 Spanish; other values give "" (the template's
// texts stay).
inline std::string porIdioma(int idioma, const char* pt, const char* en, const char* es) {
  switch (idioma) {
    case 0: return pt;
    case 1: return en;
    case 2: return es;
    default: return "";
  }
}

// Invisible marks that keep a stored text exact: a word joiner after a '-' that the escape table
// would otherwise read as the start of a sequence (Mensagem::AjustaCaracteres), and after a full-width
// '＊', '｜' or '＜' that was typed as such; a zero-width non-joiner after the stored form of a typed
// '*', '|' or '<' that a typed mark follows.
inline constexpr const char* kJuntor = "\u2060";
inline constexpr const char* kNaoJuntor = "\u200C";

// A typed '*' or '|' would split the service's records and a '<' would end its reply page: they
// travel and are stored as '＊', '｜' and '＜'. A full-width sign typed as such is stored with a word
// joiner after it, so that it reads back as typed.
inline std::string semSeparadores(const std::string& s) {
  namespace t = plat::text;
  const std::u32string u = t::toU32(s);
  std::u32string out;
  for (size_t i = 0; i < u.size(); ++i) {
    const char32_t c = u[i];
    const bool marcaDepois = i + 1 < u.size() && (u[i + 1] == U'\u2060' || u[i + 1] == U'\u200C');
    switch (c) {
      case U'*': out += U'\uFF0A'; break;
      case U'|': out += U'\uFF5C'; break;
      case U'<': out += U'\uFF1C'; break;
      case U'\uFF0A': case U'\uFF5C': case U'\uFF1C': out += c; out += U'\u2060'; continue;
      default: out += c; continue;
    }
    if (marcaDepois) out += U'\u200C';
  }
  return t::fromU32(out);
}
// The characters typed, back from their stored form (and ill-formed UTF-8 shown as U+FFFD).
inline std::string comSeparadores(const std::string& s) {
  namespace t = plat::text;
  const std::u32string u = t::toU32(s);
  std::u32string out;
  for (size_t i = 0; i < u.size(); ++i) {
    const char32_t c = u[i];
    if (c != U'\uFF0A' && c != U'\uFF5C' && c != U'\uFF1C') {
      out += c;
      continue;
    }
    const char32_t depois = i + 1 < u.size() ? u[i + 1] : 0;
    if (depois == U'\u2060') {
      out += c;  // typed as such
      ++i;
      continue;
    }
    out += c == U'\uFF0A' ? U'*' : c == U'\uFF5C' ? U'|' : U'<';
    if (depois == U'\u200C') ++i;
  }
  return t::fromU32(out);
}

}  // namespace services::ajuda
