/*
 * Applies paint and judges it for two kinds of screen. In the first, a region's click reads the
 * verdict acertouErrou left in the part, then has the part colour its image with the paint picked
 * last. In the second, each use of a brush is compared with the one right brush. Both pass their
 * answers to contaResposta.
 */
#include "activities/kit/pintura.h"

#include "platform/core/log.h"

namespace kit {

Pintura::Pintura() {
  instrucao = "paint";
  acertosPrecisos = 4;
  // The hand-over waits 2 s also when the part is lost.
  entrega = Entrega::EsperaFixa;
  esperaFixa = 2.0;
}

void Pintura::setaCor(int32_t id) {
  corTinta = id;
  if (bloqueiaClick) bloqueiaClick->setActive(false);
}

void Pintura::pintar(plat::Image* renderizador) {
  if (!renderizador || corTinta == kSemTinta) return;
  // With three paints, ids 0 to 2 paint, while 3 or -1 is logged and leaves the picture alone.
  if (corTinta < 0 || static_cast<size_t>(corTinta) >= coresTinta.size()) {
    plat::log("Pintura: colour " + std::to_string(corTinta) + " is not one of the " +
              std::to_string(coresTinta.size()) + " paints; nothing painted");
    return;
  }
  renderizador->color = coresTinta[static_cast<size_t>(corTinta)];
}

void Pintura::acertouErrou(int32_t oque) {
  const bool certo = oque == 1;
  // The + 1 stands for the answer being judged, passed to contaResposta only below: with three
  // right so far and four needed, this one wins.
  if (certo && acerto + 1 == acertosPrecisos) ganhou = true;
  if (!certo && erro + 1 == 3) ganhou = false;
  acabouDeErrar = !certo && corTinta != kSemTinta;  // a colour was put on the wrong region
  contaResposta(certo);
  TocaSom(certo ? "certo" : "errado");
}

void RegiaoPintura::Start() {
  if (auto* img = gameObject()->get<plat::Image>()) renderizador = img->handle<plat::Image>();
}

void RegiaoPintura::OnPointerClick(plat::PointerEvent&) {
  // The button (before this component) has judged the tap: a wrong colour leaves the region open.
  const bool errou = script && script->acabouDeErrar;
  // Cleared once read, so one wrong answer keeps only one region open.
  if (script) script->acabouDeErrar = false;
  if (auto* b = gameObject()->get<plat::Button>(); b && !errou) b->interactable = false;
  plat::log("pintarCha: region " + std::to_string(id));
  if (script) script->pintar(renderizador.get());
}

PinturaPincel::PinturaPincel() {
  instrucao = "paint";
  entrega = Entrega::EsperaFixa;
  esperaFixa = 2.0;
}

void PinturaPincel::idPincel(int32_t id) {
  if (bloqueiaTela) bloqueiaTela->setActive(false);
  idDoPincel = id;
}

void PinturaPincel::testaAcerto(const std::string&) {
  if (idDoPincel != acertaaqui) {
    errar();
    return;
  }
  if (imgAntes) imgAntes->setActive(false);
  TocaSom("certo");
  contaResposta(true);
}

void PinturaPincel::errar() {
  ++erros;
  TocaSom("EROU");
  contaResposta(false);
}

}  // namespace kit
