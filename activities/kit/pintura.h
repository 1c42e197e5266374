#pragma once
// The painting screens of the challenges.
//   Pintura       pick a colour pot (`setaCor`), then release the pointer over regions of a drawing
//                 (`RegiaoPintura`), which take the colour picked last (colour 20 paints nothing);
//                 the scene reports answers (`acertouErrou`): `acertosPrecisos` right solve it,
//                 three wrong lose it; both hand over 2 s later.
//   PinturaPincel pick a brush (`idPincel`), apply it (`testaAcerto`): brush `acertaaqui` reveals the
//                 painted picture and solves the part at once; three wrong lose it (hand-over 2 s).
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace kit {

// Marks what lays its paint on what it is used on where no painting part does it (a can dragged
// onto a petal paints the petal): a screen that shows one is a screen where things are painted.
class PoeTinta {
 public:
  virtual ~PoeTinta() = default;
};

class Pintura : public Parte {
 public:
  static constexpr int32_t kSemTinta = 20;
  std::vector<plat::Obj> latastintas;
  std::vector<plat::Color> coresTinta;
  plat::Obj bloqueiaClick;
  bool ganhou = false;
  int32_t corTinta = 0;
  bool acabouDeErrar = false;  // the tap under way was judged wrong (its region stays open)

  Pintura();
  void setaCor(int32_t id);
  void pintar(plat::Image* renderizador);
  void acertouErrou(int32_t oque);
};

// A paintable region (an image with a button): a press released over it (a click of the UI event
// system, which takes the presses on screen pieces) has the part paint it; a region painted right
// turns its button off, one painted wrong keeps it, to be painted again in its colour.
class RegiaoPintura : public plat::Component {
 public:
  int32_t id = 0;
  plat::Comp<plat::Image> renderizador;
  plat::Comp<Pintura> script;
  void Start() override;
  void OnPointerClick(plat::PointerEvent& e) override;
};

class PinturaPincel : public Parte {
 public:
  plat::Obj imgAntes;
  plat::Obj imgDps;
  std::vector<plat::Obj> baldes;
  plat::Obj bloqueiaTela;
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t acertaaqui = 0;
  int32_t idDoPincel = 0;
  int32_t iDDoBrinquedo = 0;

  PinturaPincel();
  void idPincel(int32_t id);
  void idBrinquedo(int32_t id) { iDDoBrinquedo = id; }
  void testaAcerto(const std::string& acertouerrou = "");
  void errar();
};

}  // namespace kit
