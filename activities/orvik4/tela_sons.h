#pragma once
// The book-5 screens that answer every try with one clip of `Sons` behind the blocker and decide
// when it has played: the typed answers and the pickers. `TocaSons(posicao)` raises `Bloqueio`,
// plays clip `posicao` on `Orelha`, waits (the clip's length, or `esperaSom`), then runs the screen's
// decision, which either lowers the blocker and plays on, or gives the verdict through
// `FinalizaJogo` (the blocker stays up unless the screen's clean-up lowers it) and hands over to
// `ProximoJogo` 2 s later.
//
//   class MeuSeletor : public orvik4::TelaDeSons {
//    protected:
//     void decide(int32_t posicao) override { if (certo) FinalizaJogo("acertou"); else bloqueio(false); }
//   };
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// What the typed-answer, picker and closing screens hold: the blocker, the feedback source and
// clips, the own object (empty: the component's) and the next screen.
class TelaComSons : public Tela {
 public:
  plat::Obj Bloqueio;
  plat::Comp<plat::AudioSource> Orelha;
  std::vector<plat::AudioClip> Sons;
  plat::Obj JogoAtual;
  plat::Obj ProximoJogo;

 protected:
  plat::Obj proximaTela() const override { return ProximoJogo; }
  plat::Obj telaAtual() const override { return JogoAtual ? JogoAtual : plat::Obj(gameObject()); }
};

class TelaDeSons : public TelaComSons {
 public:
  // Clip `posicao` of `Sons` behind the blocker, then the decision. A clip or source that is
  // missing plays nothing and the decision comes one frame later.
  plat::Seq TocaSons(int32_t posicao);

 protected:
  double esperaSom = -1;          // seconds from the clip's start to the decision; below 0 its length
  bool bloqueioNaFrente = false;  // the blocker is drawn last among its siblings before it rises

  // What the screen does once clip `posicao` has played.
  virtual void decide(int32_t posicao) = 0;
  void bloqueio(bool on) const;
  // The decision's verdict: "errou" when `perdeu`, else "acertou" when `ganhou`; true when one was
  // given. (A try raises one count only, so a screen never meets both at once.)
  bool veredito(bool perdeu, bool ganhou);
  void tocaSons(int32_t posicao) { start(TocaSons(posicao)); }
  // "<class>: " for the debug lines.
  std::string nomeTela() const { return go().name() + ": "; }
  // True, with one debug line ("<what> ignored: the screen is decided"), once the screen is decided:
  // its handlers then take no press.
  bool ignoraDecidida(const std::string& oque) const;
};

// Small scene helpers the screens share; an empty handle does nothing.
void interativo(plat::Selectable* s, bool on);
void mostra(const plat::Obj& o, bool on);
void focaCampo(plat::InputField* f);
// The component's switch (a button that takes no tap, an image not drawn).
void ligado(plat::Component* c, bool on);

}  // namespace orvik4
