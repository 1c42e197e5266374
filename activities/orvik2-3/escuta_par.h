#pragma once
// Listen-and-pair screens of books 52 and 4: the child presses a sound button (it plays its word)
// and clicks the matching picture, in either order (the kit's pair choice); some screens add
// brushes. Every object that takes part in a pair is named by a kind prefix and a one-digit pair
// number; its id handler (`clickBtsSom`, `clickBt`, `clickPincel`) runs first, then `responder`
// with the object itself.
//
// A right pair plays the hit clip behind the blocker and changes what the member's row says; the
// N-th right pair solves the screen, the third wrong one fails it (not `CHA_3_4_7`). After a wrong
// pair the first object is chosen again once the miss clip has ended, so that the child only has to
// click a new partner. A decided screen takes no more pairs (one log line each), so a closer that
// stays on its score panel closes once.
//
// A scene puts a member on its screen object by class name, then sets the fields:
//
//   orvik23::EscutaPar* p = orvik23::poeEscutaPar(*o, "CHA_Orvi2_5_8");
//   p->acAcerto = ...;  p->btsSom = {...};  p->imgResposta = {...};  p->fundoEspera = ...;
//   p->proximoJogo = ...;                    // closers: p->fechamento = kit::placar(...)
//   sound button k ("som" + k):  onClick -> p->clickBtsSom(k); p->responder(botao)
//   picture k ("img" + k):       onClick -> p->clickBt(k);     p->responder(figura)
//   brush k:                     onClick -> p->clickPincel(k)
// The screen plays its clips on the AudioSource of its own object (`tocador` where the row says).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/kit/escolha_par.h"
#include "activities/kit/fechamento.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik23 {

// The kit's key tests of a pair (A–E).
using Chave = kit::ChavePar;
using kit::parCerto;

// The button of "pergunta" + n that a right pair makes non-interactable.
enum class TravaPergunta {
  Nenhuma,
  DoSom,             // n = idDoSom, when the hit clip starts
  DoSomOuPrimeiro,   // n = idDoSom; the first sound button's when it is 0
  DaImgOuPrimeiro,   // n = idImg; the first sound button's when it is 0
  DoSomDepois,       // n = idDoSom, when the hit clip has ended
};
// The coloured picture a right pair shows, at `idPincel`.
enum class Colorida { Nenhuma, CorDaImagem, ImgsColoridas, RespostasColoridas };
// What the screen does once solved.
enum class Resolvida {
  SalaCompleta,  // "acertosCalc" + 1, `salaCompleta` shown, 2 s, hand-over
  Espera,        // "acertosCalc" + 1, 2 s, hand-over
  Imediata,      // "acertosCalc" + 1, hand-over
  SomFim,        // `acFim` on `tocador`, its length, then "acertosCalc" + 1 and hand-over
  Final,         // "acertosCalc" + 1, 1 s, the animation of "Game2_part1", 33 s behind the blocker, hand-over
  Fecha,         // "acertosCalc" + 1, the closing step (also "errosCalc" + 1 and it at the third wrong pair)
  FechaProprio,  // `caixaCheia` shown, the closing step on the screen's own counts; wrong pairs never end it
};

struct MembroEscutaPar {
  std::string_view classe;
  Chave chave;
  int32_t acertos;              // right pairs that solve the screen
  Resolvida resolvida;
  bool abridor = false;         // zeroes the chain counters when it starts
  bool embaralhaSom = false;    // shuffles the places of `btsSom` when it starts
  bool embaralhaImg = false;    // then those of `imgResposta`
  bool previa = false;          // `esperaImages` when it starts: blocker 6 s, then `bloqueiaImg` shown
  // On a right pair.
  bool trocaBtsSom = false;     // `btsSom`[idPincel] off, `btsSom`[idImg] on again (non-/interactable)
  bool primeiroFica = false;    // `btsSom`[idPraDesabilitar] switched off, and on again at once
  bool desligaAc = false;       // "ac" + idDoSom made non-interactable
  std::string_view esconde = {};  // prefix of the object + idImg hidden ("" none)
  TravaPergunta trava = TravaPergunta::Nenhuma;
  Colorida colorida = Colorida::Nenhuma;
  bool anima = false;           // the animation of "resposta" + idImg switched on
  bool linha = false;           // the line on "linha" runs on to the picture
  bool pincelLibera = false;    // `clickPincel` (not `clickBtsSom`) lifts `bloqueiaCampo`
  bool noTocador = false;       // the hit and miss clips play on `tocador`
  bool voltaFechaCena = false;  // `BtnVoltar` unloads the scene under "CenaChamada"
};
const std::vector<MembroEscutaPar>& membrosEscutaPar();
const MembroEscutaPar* membroEscutaPar(std::string_view classe);

class EscutaPar : public plat::Component {
 public:
  bool estaTocando = false;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  bool foiClick = true;
  bool podeTocar = true;
  plat::Obj proximoJogo;
  std::vector<plat::Obj> btsSom;       // sound buttons, by pair number
  std::vector<plat::Obj> imgResposta;  // pictures, by pair number
  plat::Obj fundoEspera;
  plat::Obj bloqueiaCampo;             // over the pictures: lifted by a sound button (or a brush)
  plat::Obj salaCompleta;
  int32_t contaAcertos = 0;
  int32_t contaErros = 0;
  int32_t rodadaAtual = 0;
  int32_t valordaRodada = 0;
  kit::EscolhaPar escolha;             // `p1`, `p2` and the pending kind `perguntaOuResposta`
  int32_t idDoSom = 0;
  int32_t idImg = 0;
  int32_t idPincel = 0;
  int32_t idPraDesabilitar = 0;
  // Fields some members have.
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acFim;
  std::vector<plat::Obj> imgsColoridas;
  std::vector<plat::Obj> respostasColoridas;
  std::vector<plat::Obj> bloqueiaImg;
  std::vector<plat::Vec2> Posicoes;    // the line's points, by picture number
  int32_t idLinha = 0;
  plat::Obj caixaCheia;
  plat::Comp<kit::Fechamento> fechamento;  // closers: the score block and the closing step

  MembroEscutaPar membro{"EscutaPar", Chave::B, 4, Resolvida::SalaCompleta};

  void Start() override;
  void clickBtsSom(int32_t id);
  void clickBt(int32_t id);
  void clickPincel(int32_t id);
  void responder(plat::GameObject* clicado);
  void testaAcerto(const std::string& objsom, const std::string& objimagem);
  void esperaTocar();
  void esperaClick(int32_t) {}
  void tocaSom(const std::string& oque);
  void BtnVoltar();
  bool decidida() const { return trava_.fechada(); }

 private:
  plat::Seq somSeq(bool certo);
  plat::Seq resolveSeq();
  plat::Seq esperaImages();
  plat::AudioSource* fonte();
  void perde();
  void entrega();
  void acabaJogo();
  void naoInterativo(plat::GameObject* o);
  kit::Trava trava_;
};

// The member of that class put on `o`, set as its row says; null (one log line) for a class the
// table does not hold.
EscutaPar* poeEscutaPar(plat::GameObject& o, std::string_view classe);

// A sample screen of that member on `tela` (a full-screen screen object), for scenes and tests, with
// `pares` pairs (at most 10): sound buttons "pergunta"k (`btsSom`, y 300) and their marks "ac"k
// above them, pictures "resposta"k (`imgResposta`, y -100) with their covers "bloqueia"k (hidden,
// `bloqueiaImg`) and coloured versions "colorida"k (hidden, `imgsColoridas` and
// `respostasColoridas`), brushes "pincel"k (y -400) where the member has brushes, "bloqueiaCampo"
// over the pictures (shown), "salaCompleta" and "caixaCheia" (hidden), the line "linha" (one
// point; `Posicoes` the pictures' centres in its units), an AudioSource on `tela`, a "tocador"
// source, and the blocker "fundoEspera" last. Every button is bound as the screens expect. Clips,
// `proximoJogo` and a closer's `fechamento` are the caller's. For `CHA_Orvi2_6_1` name `tela`
// "Game2_part1": it gets a (disabled) Animation "final"; the pictures of `CHA_3_4_7` one each.
EscutaPar* montaEscutaPar(plat::GameObject* tela, std::string_view classe, int pares);

}  // namespace orvik23
