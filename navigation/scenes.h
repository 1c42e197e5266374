#pragma once
// The scenes of this folder, registered by name: "Abertura" (the app's opening scene),
// "Modulos" (the module chooser) and "EscolheDidaticos" (the plain activity menu).
#include "platform/core/engine.h"

namespace navigation {

void registerScenes();

void buildAbertura(plat::Scene& s);
void buildModulos(plat::Scene& s);
// The plain activity menu: "BtnDic1".."BtnDic18", "BtnCha1".."BtnCha6" (ticks "checkDic<n>",
// "checkCha<n>" under each), "BtnVoltarModulos", the loading panel "TelaLoading".
void buildEscolheDidaticos(plat::Scene& s);

}  // namespace navigation
