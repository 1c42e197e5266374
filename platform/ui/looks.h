#pragma once
// How pictures look, for code that judges the screen without drawing it (the layout check, the
// runner's `screen` marks). The model knows a picture's name and size only; the front end, which
// decodes them, says what colour a picture is where (plat::front::useDrawnLooks()).
#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace plat {

// The colour (with its alpha) of picture `name` around texture point `uv` (0..1, y up); empty when
// it is not known.
using PictureColours = std::function<std::optional<Color>(const std::string& name, Vec2 uv)>;
void setPictureColours(PictureColours f);
std::optional<Color> pictureColour(const std::string& name, Vec2 uv);

}  // namespace plat
