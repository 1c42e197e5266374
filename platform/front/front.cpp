/*
 * Works out where the model's screen lands in an output, starts SDL's subsystems, and holds small
 * services: logging a line once, catching standard error, building asset paths. The reported keys
 * and the asset folder live in function-local statics, so they exist whenever they are first asked
 * for, even during static initialisation. The reset registered here empties the keys but leaves
 * the folder as it was set.
 */
#include "platform/front/front.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat::front {

View View::fit(int outW, int outH, int screenW, int screenH) {
  View v;
  v.outW = std::max(outW, 1);
  v.outH = std::max(outH, 1);
  v.screenW = std::max(screenW, 1);
  v.screenH = std::max(screenH, 1);
  // The smaller ratio wins, so the whole screen fits. A 1280 × 720 screen in a 1920 × 1200 output
  // has ratios 1.5 and 1.67: scale 1.5, offX 0, offY (1200 - 1080) / 2 = 60.
  v.scale = std::min(static_cast<float>(v.outW) / v.screenW, static_cast<float>(v.outH) / v.screenH);
  v.offX = (v.outW - v.screenW * v.scale) / 2;
  v.offY = (v.outH - v.screenH * v.scale) / 2;
  return v;
}

namespace {
bool initSub(Uint32 flag, const char* what) {
  if (SDL_WasInit(flag)) return true;
  if (SDL_InitSubSystem(flag) == 0) return true;
  log(std::string("front: no ") + what + ": " + SDL_GetError());
  return false;
}
}  // namespace

bool initVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches are read as touches, not twice
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // pictures scaled smoothly
  // The software renderer shows its frames through the window's own surface, not through GL.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  return initSub(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "display");
}

bool initAudio() { return initSub(SDL_INIT_AUDIO, "audio"); }

bool initFonts() {
  // Runs on the first call and keeps its result, so a failure is logged once and not tried again.
  static bool ok = [] {
    if (TTF_Init() != 0) {
      log(std::string("front: fonts unavailable: ") + TTF_GetError());
      return false;
    }
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  return ok;
}

namespace {
std::set<std::string>& reported() {
  static std::set<std::string> keys;
  return keys;
}
const bool g_resets = Statics::add([] { reported().clear(); });

std::string& assetFolder() {
  static std::string dir = ZELTO_SOURCE_DIR "/assets";
  return dir;
}
}  // namespace

void quietly(const std::function<void()>& fn) {
  // Flushed first, or text already buffered would land in the temporary file.
  std::fflush(stderr);
  FILE* caught = std::tmpfile();
  const int saved = caught ? ::dup(STDERR_FILENO) : -1;
  // When standard error cannot be redirected, `fn` still runs, with its output going where it went
  // before.
  if (saved < 0 || ::dup2(::fileno(caught), STDERR_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    if (caught) std::fclose(caught);
    fn();
    return;
  }
  fn();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  // The redirected descriptor shared its file position with `caught`, so the writes left it at the
  // end.
  std::rewind(caught);
  char line[1024];
  while (std::fgets(line, sizeof line, caught)) {
    std::string l = line;
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    if (!l.empty()) log("front: " + l);
  }
  std::fclose(caught);
}

void logOnce(const std::string& key, const std::string& line) {
  (void)g_resets;
  if (reported().insert(key).second) log(line);
}

std::string assetPath(const std::string& name, const char* extension) { return assetFolder() + "/" + name + extension; }
void setAssetFolder(std::string dir) { assetFolder() = dir.empty() ? ZELTO_SOURCE_DIR "/assets" : std::move(dir); }

// The app's own typeface (Andika), shipped with the app: no font is read from the system.
std::string defaultFont(bool bold) {
  return bold ? ZELTO_SOURCE_DIR "/assets/fonts/Andika-Bold.ttf" : ZELTO_SOURCE_DIR "/assets/fonts/Andika-Regular.ttf";
}

}  // namespace plat::front
