#pragma once
// The drag-and-match screens of challenges 4 and 6: numbered pieces (pictures or words) go onto the
// zone tagged "colisor" that bears the piece's own name; a tap on a piece plays its question clip
// behind the blocker. Each screen is a member of the drag-and-match part (`kit::ArrastaELiga`) with
// the rules of its row below; its pieces are part-judged pieces that report to the screen object the
// row names, found by name among the active objects.
//
//   member         screen object   wins at the    opens the  other
//                                  n-th right     chain
//   CHA_ORVI4_4_1  "Game2_part1"   1              yes
//   CHA_ORVI4_4_2  "Game2_part2"   1
//   CHA_ORVI4_4_3  "Game2_part3"   2                         "Text" + the piece's name shows at each
//                                                            right drop; the blocker goes when the
//                                                            right clip ends
//   CHA_ORVI4_6_1  "Game2_part1"   1              yes        piece taps are ignored while the
//                                                            screen's source plays any sound
//   CHA_ORVI4_6_2  "Game2_part2"   1
//   CHA_ORVI4_6_3  "Game2_part3"   1
//
// A one-answer member hides the winning piece and shows `textoResposta`; the right clip plays behind
// the blocker, which stays up until the hand-over 2 s later. The third wrong drop loses (hand-over
// 0.5 s later, no blocker). Once a screen is decided, later drops still sound but change neither
// counter and start no second hand-over.
//
//   kit::ArrastaELiga* p = orvik4::poeArrasteZonas(*tela, "CHA_ORVI4_4_1");  // tela named "Game2_part1"
//   orvik4::poePecaZonas(*peca, "CHA_ORVI4_4_1Drag");
#include <string_view>
#include <vector>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/kit/peca_desafio.h"
#include "activities/orvik2-3/arrasta_liga.h"
#include "platform/core/object.h"

namespace orvik4 {

struct MembroArrasteZonas {
  orvik23::MembroArrastaLiga regra;
  bool cliqueMudoComSom = false;
};
const std::vector<MembroArrasteZonas>& membrosArrasteZonas();

// The member of that class (or, for `poePecaZonas`, the piece of that class) put on `o`; null, with
// one log line, for a class the table does not hold.
kit::ArrastaELiga* poeArrasteZonas(plat::GameObject& o, std::string_view classe);
kit::PecaJulgada* poePecaZonas(plat::GameObject& o, std::string_view classe);

}  // namespace orvik4
