#pragma once
// Keys, virtual axes and buttons, the pointer as the event system saw it, and the screen (the rest
// of the device is platform/core/device.h).
//
// Feeding calls (keyDown, buttonDown, the event system's pointer actions) are applied at the start
// of the next input phase, so an edge (getKeyDown, getKeyUp, getMouseButtonDown...) is true during
// exactly one frame: the one whose input phase applied it. A release queued together with the press
// of the same key is kept for the following frame, so tapKey gives one frame down and one frame up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace plat {

enum class Key {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, KeypadEnter,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};

// "Return", "backspace", "a", "7", "F1", "Up" (arrow), "Enter" (KeypadEnter): case-insensitive.
std::optional<Key> parseKey(std::string_view name);
std::string keyName(Key k);

class Input {
 public:
  // --- keys ---
  static void keyDown(Key k);
  static void keyUp(Key k);
  static void tapKey(Key k);  // down in the next frame, up in the one after
  static bool getKey(Key k);
  static bool getKeyDown(Key k);
  static bool getKeyUp(Key k);

  // --- virtual axes and buttons ---
  // "Horizontal": arrows left/right and A/D; "Vertical": arrows down/up and S/W; -1..1, no smoothing.
  // An on-screen stick adds its value through setAxis (kept until changed; 0 lets go); the sum is
  // clamped to -1..1. An unknown axis reads 0 and is logged once.
  static float getAxis(const std::string& name);
  static void setAxis(const std::string& name, float value);
  // "Jump" (Space) and "Boost" (left or right Shift); on-screen buttons press them by name.
  static bool getButton(const std::string& name);
  static bool getButtonDown(const std::string& name);
  static void buttonDown(const std::string& name);
  static void buttonUp(const std::string& name);

  // --- the primary pointer, as the event system applied it ---
  static Vec2 mousePosition();
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // 1 while the pointer is held and in the frame it is lifted, else 0.
  // A component that reads the release itself (no collider or UI element takes it) and acts on it
  // says so; the count of such releases lets a driver tell a tap a screen took from one nothing took.
  static void takePointerUp();
  static uint64_t pointerUpsTaken();
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool on);

  // --- screen ---
  static int screenWidth();
  static int screenHeight();
  static void setScreenSize(int w, int h);
  static bool fullScreen();
  static void setFullScreen(bool on);
  static int sleepTimeout();  // -1 never sleeps, -2 the system setting (the default)
  static void setSleepTimeout(int v);

  // --- internal: the event system's pointer feed, applied during the input phase ---
  static void applyPointerDown(Vec2 pos);
  static void applyPointerMove(Vec2 pos);
  static void applyPointerUp(Vec2 pos);
  // Back to the start values (also registered with Statics).
  static void reset();
};

// Applies the queued input at the start of each input phase. Created on first feed; the event system
// makes sure it exists and has run before it applies pointer actions.
class InputModule : public Module {
 public:
  void input() override { beginPhase(); }
  // Clears last frame's edges and applies the queue; runs once per frame whoever calls it first.
  void beginPhase();

 private:
  int64_t lastFrame_ = -1;
};

}  // namespace plat
