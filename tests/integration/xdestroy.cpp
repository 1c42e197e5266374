// xdestroy NAME: destroys the top-level windows of the X display ($DISPLAY) titled NAME, as another
// program (a window manager gone wrong, a kill tool) would; exit 1 when there is none.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

int destroyNamed(Display* d, Window w, const char* name) {
  int n = 0;
  char* title = nullptr;
  if (XFetchName(d, w, &title) && title) {
    if (std::strcmp(title, name) == 0) {
      XDestroyWindow(d, w);
      ++n;
    }
    XFree(title);
  }
  if (n) return n;
  Window root, parent, *kids = nullptr;
  unsigned count = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &count)) {
    for (unsigned i = 0; i < count; ++i) n += destroyNamed(d, kids[i], name);
    if (kids) XFree(kids);
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xdestroy NAME\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xdestroy: no display\n");
    return 1;
  }
  int n = destroyNamed(d, DefaultRootWindow(d), argv[1]);
  XSync(d, False);
  XCloseDisplay(d);
  return n ? 0 : 1;
}
