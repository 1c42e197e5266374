#pragma once
// Mouse, touch and keys from SDL, turned into the input the Driver gives the model: pointer down,
// move and up for the event system (which makes clicks, drags, drops and collider events of them),
// keyboard text for the focused input field, and keys for the virtual axes and buttons.
#include <optional>

#include "platform/front/front.h"

union SDL_Event;

namespace plat::front {

class InputFeed {
 public:
  // Takes one event; `view` places the model's screen in the window (window coordinates). False for
  // events that are not input.
  bool handle(const SDL_Event& e, const View& view);
  // Sends the last pointer movement (moves between two presses are merged into one).
  void flush();

 private:
  std::optional<Vec2> move_;
  long finger_ = -1;  // the touch that acts as the pointer
  bool held_ = false;
};

}  // namespace plat::front
