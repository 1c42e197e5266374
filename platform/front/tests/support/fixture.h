#pragma once
// A small screen for the front end's tests, drawn off screen (SDL's offscreen video and dummy
// audio drivers unless the environment sets others), and pixel helpers.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/front/shot.h"
#include "platform/testkit/testkit.h"

namespace fronttest {

inline const plat::Color kFundo{0.2f, 0.4f, 0.6f, 1};
inline const plat::Color kPainel{0.9f, 0.1f, 0.1f, 1};
inline const plat::Color kBotao{0.1f, 0.8f, 0.2f, 1};
inline const plat::Color kBarra{1, 0.9f, 0.1f, 1};

// "Fundo" (whole screen), "Painel", "Titulo" (a text), "Btn" (a button counting its clicks in
// clicks()), "Barra" (half filled from the left), "Grupo/Meio" (under a canvas group at 0.5),
// "Peca" (a piece that follows drags), "Campo" (an input field).
void registerFixture();
int clicks();

// The pixel of `f` where the model's screen point `p` lands (the frame drawn for that screen).
uint32_t pixel(const plat::front::Frame& f, plat::Vec2 p);
// The colour as 0xRRGGBBAA, opaque.
uint32_t rgba(plat::Color c);
// Each channel within `tol`.
bool near(uint32_t a, uint32_t b, int tol = 3);
std::string hex(uint32_t c);
// The centre of an object's rect on the model's screen.
plat::Vec2 centre(const std::string& name);

}  // namespace fronttest
