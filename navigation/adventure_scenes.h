#pragma once
// The scenes of the Orvik adventure, from one stage builder:
//
//   "adv1_1".."adv1_13" (books 51, 52), "advOrviFase1".."advOrviFase13" (books 4, 5)
//       "Scripts" (principalAdventure), the character "Urso" (children "GroundCheck",
//       "CeilingCheck", the view trigger "Visao"), the camera "Main_Camera", the ground "Chao" and
//       "Chao2" with a gap between them, the fall zone "Queda" below (its button puts the character
//       back: `perdeu`), the stones "PedraA" and "PedraB" in the zone "ZonaAtividades", the
//       checkpoint "CheckPoint", the platform "Plataforma" (above the second ground), the portal
//       "Portal" with its open place "posiPortalLiberado", the places "posiInicio", "posiPortal",
//       "posiaAtividades", "POSI_ATIVIDADES", the way back "PortalInicio" (from stage 2), the music
//       "audio-Fundo", the canvas "CanvasAdventure" ("Leveltxt", "BT_Pulo", the stick "Joystick", the reset button
//       "BtnReiniciar", the developer's button "BtnPirata", "UIAnimator", the black "preto") and the
//       loading canvas "Canvas - Loading". Stage 13 has no stones and no portal; its castle door
//       "PortaCastelo" ends the adventure, its zone "ZonaCastelo" fixes the camera on the castle.
//   "orviInicio"      intro ("videoIntro": videoControle, skip button "BtnPularIntro")
//   "orviCenaFinal"   closing video ("videoFinal"), then "menu"
// and the intro router `video` on the object "video" of "Sincronia".
#include <string>

#include "platform/core/engine.h"

namespace navigation {

void buildFase(plat::Scene& s, int livro, int n);
void buildOrviInicio(plat::Scene& s);
void buildOrviCenaFinal(plat::Scene& s);
void registerAdventureScenes();

}  // namespace navigation
