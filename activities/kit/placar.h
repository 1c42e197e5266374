#pragma once
// The score block of an activity scene, built on a canvas: the closing step on the canvas and,
// hidden, the panel "painelScore" with "pcent", "acertouX", "errouX", the banners "congrat" and
// "tryagain", and "BtnVoltar" (unloads the scene under "CenaChamada").
#include "activities/kit/fechamento.h"
#include "platform/core/object.h"

namespace kit {

Fechamento* placar(plat::GameObject* canvas);

}  // namespace kit
