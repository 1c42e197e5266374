#pragma once
// On X11, a window destroyed by another client (or its display gone) ends the app as a closed
// window does, not with Xlib's "X Error" and status 1.
struct SDL_Window;

namespace plat::front {

// Takes Xlib's error handlers over for the window's display (nothing on another video system).
void watchX11(SDL_Window* w);
// Whether the display said the window is no longer there.
bool windowGoneFromOutside();

}  // namespace plat::front
