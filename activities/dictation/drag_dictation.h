#pragma once
// A word box of a dictation, dragged onto the picture of its answer: the box "Fundo" + n belongs on
// the target "Resposta" + n. A right drop snaps the box onto the target, hides the target's image
// and raises `ChamaTocarSomAcerto`; a wrong one raises `ChamaTocarSomErro` and sends the box home;
// a drop over nothing sends it home in silence. A box dropped right stays draggable.
#include <string>

#include "activities/kit/peca.h"
#include "platform/ui/ui.h"

namespace dictation {

class DragAndDropDictation : public kit::Peca {
 public:
  plat::Obj Volta;
  plat::Obj ObjectoEscolhido;
  plat::UIEvent<> ChamaTocarSomAcerto;
  plat::UIEvent<> ChamaTocarSomErro;

  void Start() override { Volta = go().handle(); }
  const std::string& ObjetoColidido() const { return alvo; }

 protected:
  bool aceitaAlvo(const std::string& nome) const override;
  plat::Seq soltou(std::string nome) override;
  void soltouNoVazio() override;
};

}  // namespace dictation
