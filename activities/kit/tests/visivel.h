#pragma once
// Test help: what a person sees of an object. It is drawn (active, not transparent) and nothing
// drawn after it, other than its own parts, lies over its centre: not a later screen, not a panel,
// not a blocker.
//
//   EXPECT_EQ(kit::teste::descoberto(d, "TxtPorcentagem"), "");
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/testkit/driver.h"

namespace kit::teste {

// "" when `o` is seen whole at its centre; else what is wrong ("not drawn", "covered by PATH").
// What lies over it on purpose (a see-through blocker, the answer a ring frames) is named in
// `permitidos`, with all its parts.
inline std::string descoberto(const plat::Driver& d, const plat::GameObject* o,
                              const std::vector<const plat::GameObject*>& permitidos = {}) {
  if (!o) return "no such object";
  const std::vector<plat::ScreenItem> tela = d.screen();
  size_t i = 0;
  while (i < tela.size() && tela[i].object != o) ++i;
  if (i == tela.size()) return o->path() + ": not drawn";
  const plat::Vec2 centro = tela[i].rect.center();
  for (size_t j = i + 1; j < tela.size(); ++j) {
    const plat::GameObject* outro = tela[j].object;
    if (outro == o || outro->isChildOf(o) || o->isChildOf(outro)) continue;
    bool permitido = false;
    for (const plat::GameObject* p : permitidos) permitido = permitido || (p && (outro == p || outro->isChildOf(p)));
    if (permitido) continue;
    if (tela[j].rect.contains(centro)) return o->path() + ": covered by " + tela[j].path;
  }
  return "";
}

inline std::string descoberto(const plat::Driver& d, const std::string& nome) {
  plat::GameObject* o = d.find(nome);
  return o ? descoberto(d, o) : "no object named " + nome;
}

}  // namespace kit::teste
