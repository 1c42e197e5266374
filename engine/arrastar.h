#pragma once
// Draggable UI pieces and the small helpers around them.
//
//   DragAndDrop      follows the finger; on the drop it calls the handlers of `executaQuandoSolta`
//                    and then, with `Volta` set, jumps back to where the drag began.
//   DragAndDropUtil  follows the finger; registers its home with the DragAndDropCtrl of the object
//                    "controle" when it starts; on the drop it goes back only when it has a
//                    `PosicaoOriginalObj` (a marker of its home, switched off and on again).
//   DragAndDropCtrl  on "controle": keeps the pieces' homes and answers a drop with a hit test
//                    written to the debug log.
//
// Both pieces add the pointer's movement since the previous drag event to their position, so one
// unit of their position is one screen pixel; with `somenteY` the horizontal step is `XFixo` instead.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"

namespace engine {

// One drag event's step of a piece: drawn on top of its siblings, moved by the pointer's movement
// (horizontally by `xFixo` instead when `somenteY`).
void ArrastaPeca(plat::GameObject& peca, const plat::PointerEvent& e, bool somenteY, float xFixo);

class DragAndDrop : public plat::Component {
 public:
  bool somenteY = false;
  float XFixo = 0;
  plat::UIEvent<> executaQuandoSolta;
  bool Volta = true;

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;

 private:
  plat::Vec3 posIni;
};

class DragAndDropCtrl : public plat::Component {
 public:
  struct BackPosicoesObj {
    std::string Nome;
    plat::Vec3 Posicao;
  };

  void GuardarPosicoesObj(std::string NomeObj, plat::Vec3 PosicaoOriginalObj);
  // Logs "Colidiu" when the pointer's screen position lies inside objAlvo's screen rectangle, else
  // "Nao colidiu", then objAlvo's name.
  void SoltouObj(plat::GameObject* objAlvo);
  const std::vector<BackPosicoesObj>& posicoes() const { return ListaBackPosicoesObj; }

 private:
  std::vector<BackPosicoesObj> ListaBackPosicoesObj;
};

class DragAndDropUtil : public plat::Component {
 public:
  bool somenteY = false;
  float XFixo = 0;
  // Kept for the scene; never called here.
  plat::UIEvent<> ExecutaQuandoSolta;
  plat::Obj PosicaoOriginalObj;

  void Start() override;
  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

  // The number after "Resposta" in the name of the other collider's object ("Resposta12" gives 12);
  // -1, with a log line, when the rest of the name is no number. `posicaoObj` is not used.
  int RetornaPosicaoObjResp(plat::Collider2D& collision, int posicaoObj);
  // The drop hit test of the DragAndDropCtrl on "controle", for this piece.
  void ExecutarFuncao();

  bool movimentando() const { return movimentando_; }

 private:
  bool movimentando_ = false;
  plat::Vec3 posInicial;
  plat::Obj cameraFuncao;
  int PosicaoColocada = 0;
};

}  // namespace engine
