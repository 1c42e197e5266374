/*
 * Holds one process-wide picture-colour callback and forwards lookups to it, answering empty while
 * none is installed or the name is empty.
 */
#include "platform/ui/looks.h"

namespace plat {

namespace {
PictureColours& installed() {
  static PictureColours f;
  return f;
}
}  // namespace

void setPictureColours(PictureColours f) { installed() = std::move(f); }

std::optional<Color> pictureColour(const std::string& name, Vec2 uv) {
  const PictureColours& f = installed();
  if (!f || name.empty()) return std::nullopt;
  return f(name, uv);
}

}  // namespace plat
