#pragma once
// Memory-pair screens of book 52: a top row and a bottom row of cards, card k of the top row
// pairing with card k of the bottom row.
//
// Card-record screens, settings of the kit's memory game (`kit::Memoria` on `InfosBotao` records):
// all faces show for 5 s, then a card tap frames the card and plays its pair's sound (the top-row
// card's, from either row), the second card is judged 3 s later behind `blockTela`. A second tap on
// the card held first is ignored. A decided screen takes no more taps.
//   CHA_Orvi2_2_1   opener (zeroes the chain counters first); 4 pairs; the blocker is up during the
//                   hand-over wait
//   CHA_Orvi2_3_9   4 pairs; row blockers `bloqueiaPtCima`/`bloqueiaPtBaixo` while a card turns, and
//                   `fundoEspera` while the pointer is held
//   CHA_Orvi2_6_10  closer: 4 pairs; the closing step (`fechamento`) runs at the deciding check
//   CHA_Orvi2_3_7   3 pairs, no preview and no card sounds, a chosen card's button locked
// `CHA_Orvi2_2_1` and `CHA_Orvi2_6_10` only ever hide their row blockers (`bloqCima`, `bloqBaixo`:
// set them as `bloqueiaPtCima`, `bloqueiaPtBaixo`).
//
//   kit::Memoria* m = orvik23::poeMemoria(*o, "CHA_Orvi2_6_10");
//   m->PreencheLista = {...8 records: top row 0..3, bottom row 4..7...};  m->listImg = {...};
//   m->listImgPalavra = {...};  m->blockTela = ...;  m->fundoEspera = ...;  m->tocaAudio = ...;
//   m->somAcerto = ...;  m->somErro = ...;  m->proximoGame = ... (or m->fechamento = kit::placar(...));
//   top card k:    onClick -> m->toca(true, k)      (ApareceContorno(k), then BtnCarta(k))
//   bottom card k: onClick -> m->toca(false, k)     or a kit::CartaNaPressao on the card
//
// The other two members are classes of their own:
//   CHA_Orvi2_3_7Novo  two groups of cards by number: first-group card k + 3 pairs with second-group
//                      card k, judged at once; 3 rights or 3 wrongs switch on `proximoGame` 3 s
//                      later; it never counts and leaves its own screen on;
//   CHA_Orvi2_4_6      the two-group pick with red borders of book 1 (`orvik1::Cha_orvi1_4_part5`):
//                      3 pairs; the first pick stays held after a wrong pair. A picked card takes no
//                      touch while it is held, so a card never pairs with itself; the card of a wrong
//                      pair gets its touch back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/memoria.h"
#include "activities/kit/parte.h"
#include "activities/orvik1/pares.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik23 {

struct MembroMemoria {
  std::string_view classe;
  int32_t pares;                // pairs that win (cards per row)
  bool abridor;
  kit::Parte::Entrega entrega;
  bool bloqueiaAoVirar;         // the row blocker is up while a card turns
  bool seguraBloqueio;          // `fundoEspera` while the pointer is held
  bool logaContadores;          // the hand-over writes the chain counters to the log
};
const std::vector<MembroMemoria>& membrosMemoria();

// The member of that class put on `o`, set as its row says (`CHA_Orvi2_3_7` is its own class); null
// (one log line) for a class the table does not hold.
kit::Memoria* poeMemoria(plat::GameObject& o, std::string_view classe);

// A sample card-record screen of that member on `tela` (full screen): top-row cards "cima"k and
// bottom-row cards "baixo"k (buttons, `listImg` / `listImgPalavra`), each with a frame "quadro" +
// its name (hidden) and a face "face" + its name; records 0..n-1 the top row, n..2n-1 the bottom
// row, pair key 10 + k, sound `sons`[k] (none when short); the row blockers "bloqueiaPtCima" and
// "bloqueiaPtBaixo", "blockTela" (and "blockFundo" for `CHA_Orvi2_3_7`), then "fundoEspera", all
// hidden; an AudioSource "tocaAudio" on `tela`. Each card's tap runs both steps (on the press, through
// a `kit::CartaNaPressao`, where the member holds `fundoEspera` up while the pointer is down). Clips other than
// the cards', `proximoGame` and a closer's `fechamento` are the caller's.
kit::Memoria* montaMemoria(plat::GameObject* tela, std::string_view classe,
                           const std::vector<plat::AudioClip>& sons = {});

// Three pairs with locked buttons: a chosen card's button takes no taps until a wrong pair frees it;
// a found pair keeps its frames and loses its button and its event triggers.
class CHA_Orvi2_3_7 : public kit::Memoria {
 public:
  plat::Obj blockFundo;
  std::vector<int32_t> idClicados{-1, -1};  // the list entries chosen in this turn, in order
  int32_t quantClicados = 0;                 // turning steps of this turn

  CHA_Orvi2_3_7();
  // Shows `blockFundo`, and hides it 2 s later.
  void bloquear();

 protected:
  void aoVirar(int32_t indice, bool virou) override;
  void aoJulgar(bool certo, int32_t id) override;

 private:
  plat::Seq bloquearSeq();
};

class CHA_Orvi2_3_7Novo : public plat::Component {
 public:
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Obj fundoEspera;
  std::vector<plat::Obj> bordaVer1;  // the borders, by card number (both groups)
  std::vector<plat::Obj> bordaVer2;  // not used
  plat::Obj proximoGame;
  std::vector<plat::Obj> objs1;      // not used
  std::vector<plat::Obj> objs2;      // not used
  int32_t pt1 = 99;                  // card chosen in the first group; 99 none
  int32_t pt2 = 99;                  // in the second
  int32_t acertos = 0;
  int32_t erros = 0;
  bool ativaG1 = false;
  bool ativaG2 = false;
  int32_t qtdeClicks = 0;

  // A card: its number, then Contorna1, then testaAcerto.
  void setaId1(int32_t n);
  void setaId2(int32_t n);
  void Contorna1();
  void testaAcerto();
  void tocaAudio(const std::string& qual);
  bool decidida() const { return trava_.fechada(); }

 private:
  plat::Seq somSeq(bool certo);
  plat::Seq acabaJogo();
  kit::Trava trava_;
};

class CHA_Orvi2_4_6 : public orvik1::Cha_orvi1_4_part5 {
 public:
  CHA_Orvi2_4_6();
  void TestaAcerto(int32_t id);
};

// Sample screens of the two classes on `tela`, for scenes and tests, all bound as the screens expect:
//   CHA_Orvi2_3_7Novo: first-group cards "g1_"k (k = 3..5) and second-group cards "g2_"k (k = 0..2),
//     borders "borda"k (k = 0..5, hidden, `bordaVer1`), the blocker "fundoEspera"; `tocador` on `tela`.
//   CHA_Orvi2_4_6: touch surfaces "cima/"k and "baixo/"k (raw images on buttons named k, k = 0..2,
//     under the objects "cima" and "baixo"), red borders "vermelha"k and "vermelha2_"k (hidden),
//     "fundoEspera"; `tocaAudio` on `tela`.
// Clips and `proximoGame` are the caller's.
CHA_Orvi2_3_7Novo* montaCHA_Orvi2_3_7Novo(plat::GameObject* tela);
CHA_Orvi2_4_6* montaCHA_Orvi2_4_6(plat::GameObject* tela);

}  // namespace orvik23
