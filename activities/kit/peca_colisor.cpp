/*
 * Drags a piece with the pointer and remembers which object its collider touched last. Trigger and
 * collision contacts both go through toca, which asks the kind whether the object counts, records
 * its key through registra and then calls the kind's hook. Exits either empty that record outright
 * or fall back to an object still overlapped.
 */
#include "activities/kit/peca_colisor.h"

#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace kit {

void PecaColisor::OnBeginDrag(plat::PointerEvent&) {
  if (limpaAoPegar) esquece();
  if (guardaAoPegar) posicaoOriginal = go().position();
  aoPegar();
}

void PecaColisor::OnDrag(plat::PointerEvent& e) {
  arrastando = true;
  if (vemAFrente) go().setAsLastSibling();
  go().setPosition({e.position.x, e.position.y, 0});
  aoArrastar();
}

void PecaColisor::OnEndDrag(plat::PointerEvent&) {
  if (!mantemArrastando) arrastando = false;
  aoSoltar();
}

std::string PecaColisor::chaveDe(const plat::GameObject& o) const {
  switch (chave) {
    case Chave::Tag: return o.tag();
    case Chave::Nome: return o.name();
    case Chave::TextoFilho:
      if (auto* t = o.getInChildren<plat::Text>(true)) return t->text;
      return "";
  }
  return "";
}

void PecaColisor::registra(plat::GameObject& outro) {
  std::string k = chaveDe(outro);
  // A skipped empty key leaves all three fields on the earlier object, yet toca still goes on to
  // call aoTocar.
  if (!(k.empty() && ignoraChaveVazia)) {
    colisor = std::move(k);
    tocou = true;
    tocado = outro.handle();
  }
}

void PecaColisor::toca(plat::GameObject& outro) {
  if (!aceita(outro)) {
    plat::log("\"" + go().name() + "\" ignores \"" + outro.name() + "\" (tag \"" + outro.tag() + "\")");
    return;
  }
  registra(outro);
  if (limpaAoSair) dentro_.push_back(outro.handle());
  plat::log("\"" + go().name() + "\" touched \"" + outro.name() + "\" (" + colisor + ")");
  aoTocar(outro);
}

void PecaColisor::OnTriggerEnter2D(plat::Collider2D& outro) {
  if (contato == Contato::Gatilho) toca(outro.go());
}

void PecaColisor::OnCollisionEnter2D(plat::Collision2D& c) {
  if (contato == Contato::Colisao && c.gameObject) toca(*c.gameObject);
}

void PecaColisor::OnTriggerExit2D(plat::Collider2D& outro) {
  if (saidaEsvazia) {
    esquece();
    aoSair();
    return;
  }
  if (!limpaAoSair) return;
  // Handles of destroyed objects go out too, so the entry taken from back() below is a live one.
  // Entering A then B and leaving B brings A back; leaving A first changes nothing, as B is the
  // one recorded.
  std::erase_if(dentro_, [&](const plat::Obj& o) { return !o || o == &outro.go(); });
  if (!(tocado == &outro.go())) return;
  if (dentro_.empty()) {
    esquece();
    aoSair();
    return;
  }
  // Still over another one: the one entered last of those decides.
  registra(*dentro_.back());
  aoTocar(*dentro_.back());
}

}  // namespace kit
