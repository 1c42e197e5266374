/*
 * Runs a sticker album from opening to the stored reward. Start reads the lesson number, and
 * ConfereImagens shows the earned stickers and chooses objASerClicado. A tap then goes through
 * ClicouImg to the coroutine coleta, which ends in grava. coleta depends on the home position and
 * lesson number set while opening, so it must not run before them.
 */
#include "activities/grendo/album.h"

#include <charconv>

#include "navigation/mapa_grendo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {

// A whole number from 1 to 12, or 0.
int numeroDaFigurinha(const std::string& t) {
  int v = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end check refuses text with a tail: "12" gives 12, while "7a", "13" and an empty text give
  // 0.
  if (erro != std::errc() || fim != t.data() + t.size() || v < 1 || v > AlbumFigurinhas::kFigurinhas) return 0;
  return v;
}

void botaoLigado(plat::GameObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->get<plat::Button>()) b->interactable = on;
}

}  // namespace

void AlbumFigurinhas::Start() { IniciarCena(navigation::inteiroGuardado(dados_.chaveJogo)); }

void AlbumFigurinhas::IniciarCena(int cenaAtual) {
  CenaAtual = cenaAtual;
  ConfereImagens();
  // Tested after ConfereImagens, so earned stickers appear even when there is none to present.
  if (CenaAtual < 1 || CenaAtual > kFigurinhas) return;
  if (plat::GameObject* c = plat::engine().find("controleScore")) IKVYTween = c->get<engine::IKVYTween>();
  if (!IKVYTween) plat::log("Album: no tween starter on \"controleScore\"");
}

void AlbumFigurinhas::ConfereImagens() {
  for (int n = 1; n <= kFigurinhas; ++n) {
    const std::string valor = plat::prefs().getString(chaveRecompensa(dados_, n));
    if (valor.empty()) continue;
    const int v = numeroDaFigurinha(valor);
    // The stored value picks the sticker, not the key it came from: "5" under the key of lesson 3
    // shows sticker 5.
    if (v == 0 || static_cast<size_t>(v) > ListaImagens.size() || !ListaImagens[static_cast<size_t>(v - 1)]) {
      plat::log("Album: reward \"" + valor + "\" skipped");
      continue;
    }
    ListaImagens[static_cast<size_t>(v - 1)]->setActive(true);
  }
  if (CenaAtual < 1 || CenaAtual > kFigurinhas || static_cast<size_t>(CenaAtual) > ListaImagens.size()) {
    plat::log("Album: no sticker to present (" + std::to_string(CenaAtual) + ")");
    return;
  }
  objASerClicado = ListaImagens[static_cast<size_t>(CenaAtual - 1)];
  if (!objASerClicado) return;
  objASerClicado->setActive(true);
  // Home must be saved before the sticker moves to the reference spot, or the glide would end
  // where it began.
  posicaoNormal = objASerClicado->localPosition();
  if (PosicaoReferencia) objASerClicado->setPosition(PosicaoReferencia->position());
  botaoLigado(objASerClicado.get(), true);
}

void AlbumFigurinhas::ClicouImg() {
  // The sticker is tested first, so a tap with nothing to present leaves the lock open.
  if (!objASerClicado || !trava_.fecha()) return;
  start(coleta());
}

plat::Seq AlbumFigurinhas::coleta() {
  if (pnlEspera) pnlEspera->setActive(true);
  botaoLigado(objASerClicado.get(), false);
  if (IKVYTween) IKVYTween->IniciarTweenPosition(objASerClicado.get(), 1, 0, posicaoNormal, plat::Ease::Linear);
  const int r = plat::randomRange(0, 100);
  const std::string nome =
      std::string(dados_.prefixoClip) + std::to_string(CenaAtual) + (r < 50 ? "_0" : "_1");
  plat::AudioClip clip = plat::AudioClip::load(nome);
  plat::log("Album: " + std::to_string(CenaAtual) + " " + nome);
  // With no clip to wait for, the reward is stored at once and the waiting panel closes.
  if (clip.missing() || clip.length() <= 0) {
    grava();
    co_return;
  }
  if (audioSource) audioSource->playOneShot(clip);
  co_await plat::wait(clip.length());
  grava();
}

void AlbumFigurinhas::grava() {
  plat::prefs().setString(chaveRecompensa(dados_, CenaAtual), std::to_string(CenaAtual));
  if (pnlEspera) pnlEspera->setActive(false);
}

void AlbumFigurinhas::btnVoltar() { kit::fechaCenaChamada(); }

}  // namespace grendo
