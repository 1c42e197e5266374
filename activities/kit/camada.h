#pragma once
// The physics layer of an activity screen. A screen opened from an adventure stage shares the
// physics world with the stage (its zones, checkpoint, ground and character), and UI pieces with
// colliders sit at screen pixels scaled into that world: on the default layer a dragged piece would
// enter the stage's zones (and lose its target) and the character could stand on a letter field.
// On this layer the screen's pieces meet only each other.
//
//   kit::camadaDaTela(*canvas);   // in the scene builder, after the pieces are made
#include <initializer_list>

#include "platform/core/object.h"

namespace kit {

inline constexpr int kCamadaTela = 5;  // the UI layer

// Puts `raiz` and everything under it (templates too) on `kCamadaTela`, and lets that layer meet
// only itself.
void camadaDaTela(plat::GameObject& raiz);

// Lets `camada` meet exactly the layers listed (itself only if listed) and no other. The
// adventure's layers (0, 8 ground, 9 view) are taken: a family that needs layers of its own for
// pieces and zones picks from 10 up.
void camadaEncontra(int camada, std::initializer_list<int> encontra);

}  // namespace kit
