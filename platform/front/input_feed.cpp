/*
 * Translates SDL events into calls on the event system and Input, converting positions to the
 * model's screen through the View. Mouse and touch share one pointer: `held_` says whether it is
 * down and `finger_` which touch owns it. Movement is only stored, and goes out before the next
 * press or release or when the caller runs flush(), so the caller must flush after its events or a
 * lone move stays pending.
 */
#include "platform/front/input_feed.h"

#include <SDL.h>

#include "platform/ui/events.h"
#include "platform/ui/input.h"

namespace plat::front {

namespace {

// Letters, digits and function keys map by distance from the first of their range (SDLK_c is
// Key::A + 2), so Key must keep these runs unbroken and in the same order.
std::optional<Key> keyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    default: return std::nullopt;
  }
}

}  // namespace

void InputFeed::flush() {
  if (move_) eventSystem().pointerMove(*move_);
  move_.reset();
}

bool InputFeed::handle(const SDL_Event& e, const View& view) {
  auto& es = eventSystem();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      Vec2 at = view.toScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      flush();
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Also drops a mouse press made while a finger holds the pointer.
      if (down == held_) return true;  // a press the window missed the other half of
      held_ = down;
      if (down)
        es.pointerDown(at);
      else
        es.pointerUp(at);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      move_ = view.toScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long id = static_cast<long>(e.tfinger.fingerId);
      // The first finger claims the pointer unless the mouse holds it; other fingers are ignored
      // until that one lifts.
      if (e.type == SDL_FINGERDOWN && finger_ < 0 && !held_) finger_ = id;
      if (id != finger_) return true;
      // SDL gives touch positions as fractions of the window: 0.5 across an output 1280 wide is
      // 640.
      Vec2 at = view.toScreen({e.tfinger.x * view.outW, e.tfinger.y * view.outH});
      if (e.type == SDL_FINGERMOTION) {
        move_ = at;
        return true;
      }
      // The stored move goes first, so a drag reaches its last position before the release.
      flush();
      if (e.type == SDL_FINGERDOWN) {
        held_ = true;
        es.pointerDown(at);
      } else {
        held_ = false;
        finger_ = -1;
        es.pointerUp(at);
      }
      return true;
    }
    case SDL_TEXTINPUT:
      es.typeText(e.text.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      if (auto k = keyOf(e.key.keysym.sym)) {
        if (e.type == SDL_KEYDOWN)
          Input::keyDown(*k);
        else
          Input::keyUp(*k);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace plat::front
