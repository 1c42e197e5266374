/*
 * Moves draggable pieces by the pointer's delta and can return them to the position saved when the
 * drag began. Both kinds of piece share ArrastaPeca for the step, and the begin event has to come
 * before the end event, which reads what it stored. DragAndDropUtil also looks up "controle" to
 * register its home and to ask for the hit test.
 */
#include "engine/arrastar.h"

#include <optional>

#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"

namespace engine {

void ArrastaPeca(plat::GameObject& peca, const plat::PointerEvent& e, bool somenteY, float xFixo) {
  peca.setAsLastSibling();
  // xFixo is added at each drag event, not once per drag: with 2, ten events shift the piece by
  // 20.
  const float dx = somenteY ? xFixo : e.delta.x;
  peca.setPosition(peca.position() + plat::Vec3{dx, e.delta.y, 0});
}

// ------------------------------------------------------------------ DragAndDrop

void DragAndDrop::OnBeginDrag(plat::PointerEvent&) { posIni = go().position(); }

void DragAndDrop::OnDrag(plat::PointerEvent& e) { ArrastaPeca(go(), e, somenteY, XFixo); }

void DragAndDrop::OnEndDrag(plat::PointerEvent&) {
  // The handlers run first and so see the piece where it was dropped. One of them may destroy it,
  // hence the test before go() is used again.
  executaQuandoSolta.invoke();
  if (Volta && !destroyed()) go().setPosition(posIni);
}

// ------------------------------------------------------------------ DragAndDropCtrl

void DragAndDropCtrl::GuardarPosicoesObj(std::string NomeObj, plat::Vec3 PosicaoOriginalObj) {
  ListaBackPosicoesObj.push_back({std::move(NomeObj), PosicaoOriginalObj});
}

void DragAndDropCtrl::SoltouObj(plat::GameObject* objAlvo) {
  if (!objAlvo) return;
  const plat::Vec2 ponteiro = plat::eventSystem().pointer().position;
  plat::log(Uteis::Colidiu(*objAlvo, ponteiro) ? "Colidiu" : "Nao colidiu");
  plat::log(objAlvo->name());
}

// ------------------------------------------------------------------ DragAndDropUtil

void DragAndDropUtil::Start() {
  cameraFuncao = plat::engine().find("controle");
  DragAndDropCtrl* c = cameraFuncao ? cameraFuncao->get<DragAndDropCtrl>() : nullptr;
  if (!c) {
    plat::log("DragAndDropUtil: no DragAndDropCtrl on \"controle\" for " + go().name());
    return;
  }
  // This home is a local position, while the drag saves and restores position(); the two are not
  // interchangeable under a moved parent.
  c->GuardarPosicoesObj(go().name(), go().localPosition());
}

void DragAndDropUtil::OnBeginDrag(plat::PointerEvent&) {
  movimentando_ = true;
  posInicial = go().position();
}

void DragAndDropUtil::OnDrag(plat::PointerEvent& e) { ArrastaPeca(go(), e, somenteY, XFixo); }

void DragAndDropUtil::OnEndDrag(plat::PointerEvent&) {
  movimentando_ = false;
  // Without a marker the piece stays where it was dropped.
  if (!PosicaoOriginalObj) return;
  PosicaoOriginalObj->setActive(false);
  PosicaoOriginalObj->setActive(true);
  if (PosicaoColocada == 0) go().setPosition(posInicial);
}

void DragAndDropUtil::OnTriggerExit2D(plat::Collider2D& outro) { plat::log(outro.go().name()); }

int DragAndDropUtil::RetornaPosicaoObjResp(plat::Collider2D& collision, int /*posicaoObj*/) {
  const std::string resto = plat::text::replaceAll(collision.go().name(), "Resposta", "");
  std::optional<int> n = plat::text::parseInt(resto);
  if (!n) {
    plat::log("DragAndDropUtil: \"" + collision.go().name() + "\" holds no answer number");
    return -1;
  }
  return *n;
}

void DragAndDropUtil::ExecutarFuncao() {
  plat::GameObject* o = plat::engine().find("controle");
  DragAndDropCtrl* c = o ? o->get<DragAndDropCtrl>() : nullptr;
  if (!c) {
    plat::log("DragAndDropUtil: no DragAndDropCtrl on \"controle\" for " + go().name());
    return;
  }
  c->SoltouObj(&go());
}

}  // namespace engine
