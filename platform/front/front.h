#pragma once
// The SDL2 front end: draws the model of platform/ui, plays its sound, feeds it mouse, touch, keys
// and the microphone. Screens know nothing of it; the app links it for `zelto --window` and the
// runner's `shot`.
//
// The model's screen (Input::screenWidth × screenHeight, origin lower left) is fitted into the
// output, centred, keeping its shape (the bands left over stay in the clear colour).
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace plat::front {

// Where the model's screen lands in an output of w × h pixels.
struct View {
  int outW = 0, outH = 0;      // output pixels
  int screenW = 1, screenH = 1;  // the model's screen
  float scale = 1;
  float offX = 0, offY = 0;  // output pixels of the screen's upper-left corner

  static View fit(int outW, int outH, int screenW, int screenH);
  // The model's screen point (y up) in output pixels (y down), and back.
  Vec2 toOutput(Vec2 screen) const { return {offX + screen.x * scale, offY + (screenH - screen.y) * scale}; }
  Vec2 toScreen(Vec2 out) const { return {(out.x - offX) / scale, screenH - (out.y - offY) / scale}; }
};

// SDL subsystems, started on first use and counted; false (and one log line) when one is missing.
bool initVideo();
bool initAudio();
bool initFonts();

// Runs `fn` with standard error going to the debug log ("front: " before each line): the sound
// system's libraries print their complaints there, many lines of them on a machine without a sound
// card, where the app says so in one line of its own.
void quietly(const std::function<void()>& fn);

// Logs `line` the first time `key` is reported (until the statics are reset): a missing picture,
// clip or font says so once, however many frames ask for it.
void logOnce(const std::string& key, const std::string& line);

// Files that come with the app: <asset folder>/<name><extension> (the folder is ZELTO_SOURCE_DIR
// "/assets" unless a test sets another), and the app's typeface (its regular or bold face, from the
// app's own assets/fonts).
std::string assetPath(const std::string& name, const char* extension);
void setAssetFolder(std::string dir);
std::string defaultFont(bool bold);

}  // namespace plat::front
