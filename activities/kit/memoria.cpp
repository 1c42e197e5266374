/*
 * Runs a pairs game in two steps per tap: a turning step shows the card's frame and notes its
 * group, then a choosing step records the first card or starts the judgement of the second.
 * `Acertou` and `Bloqueio` on each card, with `clicou` and `pendente_`, carry the state between
 * taps. A judged pair resets the pending choice and goes to `contaResposta`, which decides when
 * the part is solved or failed.
 */
#include "activities/kit/memoria.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace kit {

namespace {

void mostra(const plat::Obj& o, bool sim) {
  if (o) o->setActive(sim);
}

}  // namespace

void Memoria::aoIniciar() {
  // Ties the part's winning score to the number of pairs, so `contaResposta` solves it at the n-th
  // right pair.
  acertosPrecisos = n;
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(listImg));
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(listImgPalavra));
  if (!listaValida())
    plat::log("Memoria: \"" + gameObject()->name() + "\" holds " + std::to_string(PreencheLista.size()) +
              " cards, not " + std::to_string(2 * n) + "; its cards take no taps");
  // Taps stay covered until `viraTodas` hides the faces and lifts this blocker, at once or after
  // the preview.
  mostra(blockTela, true);
  if (previa > 0)
    start(ViraCarta());
  else
    viraTodas();
}

bool Memoria::aceita(bool loga) {
  if (!paraAoDecidir || !contou()) return true;
  if (loga) plat::log("Memoria: \"" + gameObject()->name() + "\" is decided; the tap is ignored");
  return false;
}

// `n` is tested first, so the cast never sees a negative; n = 5 needs exactly 10 entries.
bool Memoria::listaValida() { return n > 0 && PreencheLista.size() == static_cast<size_t>(2 * n); }

bool Memoria::cartaValida(int32_t id) {
  if (!listaValida()) return false;
  if (id >= 0 && id < n) return true;
  plat::log("Memoria: card number " + std::to_string(id) + " is out of 0.." + std::to_string(n - 1));
  return false;
}

plat::Seq Memoria::ViraCarta() {
  co_await plat::wait(previa);
  viraTodas();
}

void Memoria::viraTodas() {
  for (CartaInfo& c : PreencheLista) mostra(c.Imagem, false);
  mostra(blockTela, false);
}

void Memoria::vira(int32_t indice, int32_t somDe, plat::Obj bloqueio, bool doGrupo1) {
  CartaInfo& c = PreencheLista[static_cast<size_t>(indice)];
  // A card already found or turned keeps its state and makes no sound, but `aoVirar` is still
  // told, with false.
  if (c.Acertou || c.Bloqueio) {
    aoVirar(indice, false);
    return;
  }
  if (bloqueiaAoVirar) mostra(bloqueio, true);
  if (somAoVirar) tocaUmaVez(tocaAudio.get(), PreencheLista[static_cast<size_t>(somDe)].Som);
  mostra(c.Quadrado, true);
  c.Bloqueio = true;
  // `BtnCarta` reads this to tell which group its number belongs to, so the turning step has to
  // run before it.
  grupo1 = doGrupo1;
  aoVirar(indice, true);
  if (bloqueiaAoVirar) mostra(bloqueio, false);
}

void Memoria::ApareceContorno(int32_t id) {
  // Asks without logging: a tap through `toca` goes on to `BtnCarta`, which writes the one line
  // about the refusal.
  if (aceita(false) && cartaValida(id)) vira(id, id, bloqueiaPtCima, true);
}

void Memoria::ApareceContorno2(int32_t id) {
  if (aceita(false) && cartaValida(id)) vira(id + n, id, bloqueiaPtBaixo, false);
}

void Memoria::BtnCarta(int32_t id) {
  if (!aceita(true) || !cartaValida(id)) return;
  // With n = 5, card 2 is entry 2 in group 1 and entry 7 in group 2.
  const int32_t indice = grupo1 ? id : id + n;
  if (!clicou) {
    clicou = true;
    // The pair number is read from the group 1 entry whichever group was tapped, and the judgement
    // reads the second card's the same way.
    guardaIdResp = PreencheLista[static_cast<size_t>(id)].id;
    pendente_ = indice;
    return;
  }
  // The pending card tapped again is still turned: it would be judged against itself.
  if (indice == pendente_) return;
  // Only a card that the turning step has marked can be judged as the second one.
  if (PreencheLista[static_cast<size_t>(indice)].Bloqueio) start(VerificaAcerto(id));
}

void Memoria::toca(bool doGrupo1, int32_t id) {
  if (doGrupo1)
    ApareceContorno(id);
  else
    ApareceContorno2(id);
  BtnCarta(id);
}

plat::Seq Memoria::VerificaAcerto(int32_t id) {
  // The verdict is fixed before the wait. If entry 2 gave the stored number and the second card is
  // also number 2, both sides read entry 2 and the pair is right.
  const bool certo = guardaIdResp == PreencheLista[static_cast<size_t>(id)].id;
  mostra(blockTela, true);
  co_await plat::wait(julgamento);
  mostra(blockTela, false);
  if (certo) {
    TocaSom("certo");
    for (int32_t i : {id, id + n}) {
      CartaInfo& c = PreencheLista[static_cast<size_t>(i)];
      mostra(c.Imagem, true);
      if (quadroSaiNoAcerto) mostra(c.Quadrado, false);
      if (c.Botao)
        if (auto* b = c.Botao->get<plat::Button>()) b->interactable = false;
      c.Acertou = true;
    }
    mostra(bloqueiaPtCima, false);
    mostra(bloqueiaPtBaixo, false);
    clicou = false;
    pendente_ = -1;
    aoJulgar(true, id);
    // Counting comes last because it may start the hand-over; the marks and the pending choice are
    // settled by then.
    contaResposta(true);
    co_return;
  }
  if (liberaGruposComTela) {
    mostra(bloqueiaPtCima, false);
    mostra(bloqueiaPtBaixo, false);
  }
  TocaSom("errado");
  // Every entry is cleared, not just the two judged. Found cards lose `Bloqueio` as well, but
  // `Acertou` still stops `vira` from turning them.
  for (CartaInfo& c : PreencheLista) {
    mostra(c.Quadrado, false);
    c.Bloqueio = false;
  }
  clicou = false;
  pendente_ = -1;
  mostra(bloqueiaPtCima, false);
  mostra(bloqueiaPtBaixo, false);
  aoJulgar(false, id);
  contaResposta(false);
}

void Memoria::debugarJogo() { start(esperaTempo()); }

plat::Seq Memoria::esperaTempo() {
  mostra(fundoEspera, true);
  co_await plat::wait(1.0);
  mostra(fundoEspera, false);
}

void CartaNaPressao::OnPointerDown(plat::PointerEvent&) {
  if (parte) parte->toca(grupo1, numero);
}

void Memoria::Update() {
  if (!seguraBloqueio) return;
  if (plat::Input::getMouseButtonDown(0)) {
    bloqueiaHold = true;
    mostra(fundoEspera, true);
  }
  // A press and its release in one frame (a tap from a script) leave nothing held.
  if (plat::Input::getMouseButtonUp(0)) {
    bloqueiaHold = false;
    mostra(fundoEspera, false);
  }
}

}  // namespace kit
