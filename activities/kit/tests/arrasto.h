#pragma once
// Test help for drag pieces: a press on an object, the pointer led through screen points (a few
// frames a leg, as a hand moves), and a release at the last one unless the piece is to stay held.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"

namespace kit::teste {

inline void arrastaPor(plat::TestApp& app, plat::Driver& d, plat::GameObject* peca, const std::vector<plat::Vec2>& pontos,
                       int quadrosPorTrecho = 6, bool solta = true) {
  auto& es = plat::eventSystem();
  plat::Vec2 a = d.screenPoint(peca);
  es.pointerDown(a);
  app.runFrames(1);
  for (plat::Vec2 b : pontos) {
    for (int i = 1; i <= quadrosPorTrecho; ++i) {
      es.pointerMove(plat::Vec2::lerp(a, b, static_cast<float>(i) / static_cast<float>(quadrosPorTrecho)));
      app.runFrames(1);
    }
    a = b;
  }
  if (!solta) return;
  es.pointerUp(a);
  app.runFrames(1);
}

}  // namespace kit::teste
