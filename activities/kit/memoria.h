#pragma once
// The memory card game of the challenges: two groups of n cards (pictures and words), card k of
// one group pairs with card k of the other. All faces show for 5 s; then a tap turns a card (its
// frame shows, the pair's sound plays, the face stays hidden), a second one is judged 3 s later
// under `blockTela`: a right pair shows both faces and leaves play, a wrong one clears every frame.
// The n-th right pair solves the part, the third wrong one fails it (the chain counts once).
//
// One card record, kept under the names each family of screens gives it. `PreencheLista` holds
// group 1 at 0 .. n-1 and group 2 at n .. 2n-1; the pair's sound is its group-1 card's `Som`.
//
// Settings of the members: n, whether the turning steps show the group blockers, whether a wrong
// pair lifts them with `blockTela`, the hand-over form (`Parte::entrega`), the hold blocker.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace kit {

struct CartaInfo {
  std::string Nome;
  int32_t id = 0;        // pair number
  plat::Obj Botao;       // the card's button
  plat::Obj IconeAudio;
  plat::Obj Quadrado;    // frame, shown while the card is turned
  plat::Obj Imagem;      // face
  plat::AudioClip Som;
  bool Acertou = false;  // pair found
  bool Bloqueio = false; // turned in the pair under way
};
using Informacoes = CartaInfo;
using InfosBotao = CartaInfo;
using InfosBotao2 = CartaInfo;

class Memoria : public Parte {
 public:
  Memoria() { instrucao = "find_pairs"; }
  std::vector<plat::Obj> listImg;
  std::vector<plat::Obj> listImgPalavra;
  std::vector<CartaInfo> PreencheLista;
  plat::Obj blockTela;
  plat::Obj bloqueiaPtCima;   // group 1's blocker
  plat::Obj bloqueiaPtBaixo;  // group 2's
  int32_t guardaIdResp = 0;
  bool clicou = false;
  bool grupo1 = false;

  // Settings.
  int32_t n = 5;                       // cards per group, pairs to solve
  bool bloqueiaAoVirar = true;         // the turning steps show and hide the group's blocker
  bool liberaGruposComTela = false;    // a wrong pair lifts the group blockers with `blockTela`
  bool seguraBloqueio = false;         // `fundoEspera` shown while the pointer is held
  double previa = 5.0;                 // 0 or less: the faces are hidden when the part starts
  double julgamento = 3.0;
  bool somAoVirar = true;              // turning a card plays its pair's sound
  bool quadroSaiNoAcerto = true;       // a found pair's frames are hidden
  bool paraAoDecidir = false;          // a decided part takes no more taps (one log line each)

  void ApareceContorno(int32_t id);
  void ApareceContorno2(int32_t id);
  void BtnCarta(int32_t id);
  // Both steps of a card tap: turning, then `BtnCarta`.
  void toca(bool doGrupo1, int32_t id);
  void debugarJogo();
  void Update() override;

 protected:
  void aoIniciar() override;
  // Every turning step, also on a card found or turned already (`virou` false then): list entry
  // `indice`.
  virtual void aoVirar(int32_t /*indice*/, bool /*virou*/) {}
  // A pair judged (pair number `id` of the second card), its marks set or cleared, before it is
  // counted.
  virtual void aoJulgar(bool /*certo*/, int32_t /*id*/) {}

 private:
  void viraTodas();
  bool aceita(bool loga);
  bool listaValida();
  bool cartaValida(int32_t id);
  void vira(int32_t indice, int32_t somDe, plat::Obj bloqueio, bool doGrupo1);
  plat::Seq ViraCarta();
  plat::Seq VerificaAcerto(int32_t id);
  plat::Seq esperaTempo();
  int32_t pendente_ = -1;  // list entry of the first card of the pair under way
  bool bloqueiaHold = false;
};

// A card that takes its tap when the pointer goes down (before a hold blocker shown in that frame's
// update can cover it): both steps of the tap on its part.
class CartaNaPressao : public plat::Component {
 public:
  plat::Comp<Memoria> parte;
  bool grupo1 = true;
  int32_t numero = 0;
  void OnPointerDown(plat::PointerEvent& e) override;
};

}  // namespace kit
