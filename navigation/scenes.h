#pragma once
// The scenes of this folder, registered by name: "Abertura" (the app's opening scene) and
// "Modulos" (the module chooser).
#include "platform/core/engine.h"

namespace navigation {

void registerScenes();

void buildAbertura(plat::Scene& s);
void buildModulos(plat::Scene& s);

}  // namespace navigation
