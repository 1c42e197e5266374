#include "platform/front/x11_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace plat::front {

namespace {

std::atomic<bool> g_windowGone{false};
XErrorHandler g_otherErrors = nullptr;

int onXError(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) {
    g_windowGone = true;
    return 0;
  }
  return g_otherErrors ? g_otherErrors(d, e) : 0;
}

int onXConnectionLost(Display*) {
  // Xlib ends the program when this returns: end it as a closed window does, with what was written
  // out (the stores write through as they go).
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace

void watchX11(SDL_Window* w) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XErrorHandler was = XSetErrorHandler(&onXError);
  if (was != &onXError) g_otherErrors = was;
  XSetIOErrorHandler(&onXConnectionLost);
}

bool windowGoneFromOutside() { return g_windowGone; }

}  // namespace plat::front
