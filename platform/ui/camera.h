#pragma once
// Orthographic cameras: the main camera and conversions between screen pixels and scene units.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

class Camera : public Component {
 public:
  bool orthographic = true;
  // Half the visible height in scene units.
  float orthographicSize = 5;
  // Kept for screens that zoom a perspective view; the orthographic view does not use it.
  float fieldOfView = 60;
  // Among the cameras tagged "MainCamera" the highest depth is the main one.
  float depth = -1;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};

  // While one of these lives, main() looks the camera up once and gives that one again (a reader
  // that asks for it at every object of a screen, changing nothing, need not walk the scene each
  // time).
  struct KeepMain {
    KeepMain();
    ~KeepMain();
    KeepMain(const KeepMain&) = delete;
    KeepMain& operator=(const KeepMain&) = delete;
  };
  // The active, enabled camera tagged "MainCamera" of the highest depth (the first in load order
  // among equals), else the first active one; null when there is none.
  static Camera* main();

  // Screen pixels (origin lower left) to scene units: the centre of the screen is the camera's
  // position; z of the result is the camera's z plus `screen.z` (the distance from the camera).
  Vec3 screenToWorld(Vec3 screen) const;
  // Scene units to screen pixels; z of the result is the distance in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  // Scene units per screen pixel.
  float unitsPerPixel() const;
  // Visible width and height in scene units.
  Vec2 viewSize() const;
};

}  // namespace plat
