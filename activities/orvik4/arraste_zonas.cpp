/*
 * Keeps the rule table of the drag-and-match screens and puts either the screen part or one of its
 * pieces on an object. Both entry points look the class up in the table, pass the row's `regra` to
 * the `orvik23` builder and then set further fields on the part it returns. A class without a row
 * is logged and leaves the object untouched.
 */
#include "activities/orvik4/arraste_zonas.h"

#include <string>

#include "platform/core/log.h"

namespace orvik4 {

namespace {

using orvik23::Resposta;
using Entrega = kit::Parte::Entrega;

constexpr MembroArrasteZonas umaResposta(std::string_view c, std::string_view o, bool abridor = false,
                                         bool mudo = false) {
  return {{c, o, "", 1, 3, Resposta::Unica, Entrega::Padrao, abridor, false, true}, mudo};
}

const MembroArrasteZonas* achaMembro(std::string_view classe, bool peca) {
  for (const MembroArrasteZonas& m : membrosArrasteZonas()) {
    // With `peca`, the row "CHA_ORVI4_4_1" answers to "CHA_ORVI4_4_1Drag" and no longer to its
    // bare name.
    const std::string nome = std::string(m.regra.classe) + (peca ? "Drag" : "");
    if (nome == classe) return &m;
  }
  plat::log("orvik4: no drag-and-match " + std::string(peca ? "piece" : "screen") + " \"" + std::string(classe) +
            "\"");
  return nullptr;
}

}  // namespace

const std::vector<MembroArrasteZonas>& membrosArrasteZonas() {
  // Built on the first call and const from then on, so the row pointers `achaMembro` gives out
  // stay valid.
  static const std::vector<MembroArrasteZonas> t = {
      umaResposta("CHA_ORVI4_4_1", "Game2_part1", true),
      umaResposta("CHA_ORVI4_4_2", "Game2_part2"),
      {{"CHA_ORVI4_4_3", "Game2_part3", "", 2, 3, Resposta::TextoDaPeca, Entrega::Padrao, false, false, true}, false},
      umaResposta("CHA_ORVI4_6_1", "Game2_part1", true, true),
      umaResposta("CHA_ORVI4_6_2", "Game2_part2"),
      umaResposta("CHA_ORVI4_6_3", "Game2_part3"),
  };
  return t;
}

kit::ArrastaELiga* poeArrasteZonas(plat::GameObject& o, std::string_view classe) {
  const MembroArrasteZonas* m = achaMembro(classe, false);
  if (!m) return nullptr;
  kit::ArrastaELiga* p = orvik23::poeArrastaLiga(o, m->regra);
  p->cliqueMudoComSom = m->cliqueMudoComSom;
  p->pecasNumeradas = true;
  return p;
}

kit::PecaJulgada* poePecaZonas(plat::GameObject& o, std::string_view classe) {
  const MembroArrasteZonas* m = achaMembro(classe, true);
  if (!m) return nullptr;
  kit::PecaJulgada* p = orvik23::poePeca(o, m->regra);
  // A drag end that takes the piece home makes sure it is shown; no recolouring.
  p->pinta = kit::Figura::Nenhuma;
  p->ativaVolta = true;
  return p;
}

}  // namespace orvik4
