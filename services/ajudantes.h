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

// A typed '*' or '|' would split the service's records and a '<' would end its reply page: they
// travel and are stored as '＊', '｜' and '＜'.
inline std::string semSeparadores(const std::string& s) {
  namespace t = plat::text;
  return t::replaceAll(t::replaceAll(t::replaceAll(s, "*", "＊"), "|", "｜"), "<", "＜");
}
// The characters typed, back from their stored form (and ill-formed UTF-8 shown as U+FFFD).
inline std::string comSeparadores(const std::string& s) {
  namespace t = plat::text;
  const std::string valido = t::fromU32(t::toU32(s));
  return t::replaceAll(t::replaceAll(t::replaceAll(valido, "＊", "*"), "｜", "|"), "＜", "<");
}

}  // namespace services::ajuda
