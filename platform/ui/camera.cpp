/*
 * Picks the main camera and converts between screen pixels and scene units. Both conversions scale
 * around the screen centre by unitsPerPixel(), which depends on the screen height alone. While a
 * KeepMain lives, main() stores its first answer in the file's globals and repeats it.
 */
#include "platform/ui/camera.h"

#include "platform/core/engine.h"
#include "platform/ui/input.h"

namespace plat {

namespace {
int g_keeping = 0;
// Tells "looked up, none found" from "not looked up yet", since g_main is empty in both cases.
bool g_kept = false;
Comp<Camera> g_main;
}  // namespace

Camera::KeepMain::KeepMain() {
  if (g_keeping++ == 0) g_kept = false;
}

Camera::KeepMain::~KeepMain() {
  // KeepMain objects may nest; only the last to go drops the answer.
  if (--g_keeping == 0) {
    g_kept = false;
    g_main = Comp<Camera>();
  }
}

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  if (g_keeping > 0 && g_kept) return g_main.get();
  // The cameras on active objects, walked for only when the scenes changed; whether each is
  // enabled, its tag and its depth are read now (tags and depths change without the scenes).
  static KeptOfType<Camera> cameras;
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  for (Camera* c : cameras.get()) {
    if (!c->enabled()) continue;
    if (!first) first = c;
    // The strict comparison leaves the earlier camera in place when depths are equal.
    if (c->go().compareTag("MainCamera") && (!tagged || c->depth > tagged->depth)) tagged = c;
  }
  Camera* found = tagged ? tagged : first;
  if (g_keeping > 0) {
    g_kept = true;
    g_main = found ? found->handle<Camera>() : Comp<Camera>();
  }
  return found;
}

float Camera::unitsPerPixel() const {
  // Size 5 on a screen 1000 pixels high gives 0.01.
  return 2 * orthographicSize / static_cast<float>(Input::screenHeight());
}

Vec2 Camera::viewSize() const {
  float h = 2 * orthographicSize;
  return {h * static_cast<float>(Input::screenWidth()) / static_cast<float>(Input::screenHeight()), h};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  Vec3 c = go().position();
  float k = unitsPerPixel();
  float cx = static_cast<float>(Input::screenWidth()) / 2, cy = static_cast<float>(Input::screenHeight()) / 2;
  return {c.x + (screen.x - cx) * k, c.y + (screen.y - cy) * k, c.z + screen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  Vec3 c = go().position();
  float k = unitsPerPixel();
  float cx = static_cast<float>(Input::screenWidth()) / 2, cy = static_cast<float>(Input::screenHeight()) / 2;
  // A zero size would divide by zero, so every point lands on the centre.
  if (k == 0) return {cx, cy, world.z - c.z};
  return {cx + (world.x - c.x) / k, cy + (world.y - c.y) / k, world.z - c.z};
}

}  // namespace plat
