/*
 * Moves a piece with the pointer and settles its drop in one of two ways: by the accepted target
 * it last entered, read at release, or by the trigger exit reported once the piece has been sent
 * home.
 */
#include "activities/kit/peca.h"

#include "engine/arrastar.h"
#include "platform/core/log.h"

namespace kit {

void Peca::OnBeginDrag(plat::PointerEvent&) {
  plat::log("Peca: drag of \"" + go().name() + "\" begins");
  go().setAsLastSibling();
  posIni = go().position();
}

void Peca::OnDrag(plat::PointerEvent& e) {
  arrastando = true;
  if (movimento == Movimento::PeloDelta) {
    engine::ArrastaPeca(go(), e, somenteY, XFixo);
  } else {
    go().setAsLastSibling();
    go().setPosition({e.position.x, e.position.y, go().position().z});
  }
}

void Peca::OnEndDrag(plat::PointerEvent&) {
  // Cleared before `voltaParaCasa`, because `OnTriggerExit2D` ignores exits while it is set.
  arrastando = false;
  if (soltura == Soltura::SaidaAposVolta) {
    voltaParaCasa();
    return;
  }
  if (alvo.empty()) {
    soltouNoVazio();
    return;
  }
  start(soltou(alvo));
}

void Peca::OnTriggerEnter2D(plat::Collider2D& outro) {
  if (soltura != Soltura::AlvoEntrado) return;
  const std::string& nome = outro.go().name();
  // Entering something `aceitaAlvo` refuses empties the target, so a release right then counts as
  // a drop on nothing.
  alvo = aceitaAlvo(nome) ? nome : "";
}

void Peca::OnTriggerExit2D(plat::Collider2D& outro) {
  if (soltura != Soltura::SaidaAposVolta || arrastando) return;
  if (aceitaOutro(outro)) soltouSobre(outro.go());
}

}  // namespace kit
