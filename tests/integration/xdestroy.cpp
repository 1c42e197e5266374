// xdestroy NAME: destroys the top-level windows of the X display ($DISPLAY) titled NAME, as another
// program (a window manager gone wrong, a kill tool) would; exit 1 when there is none.
// xdestroy --close NAME: asks them to close instead (WM_DELETE_WINDOW), as a window manager's close
// button does. xdestroy --find NAME: only says (by its status) whether one is there.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

enum class Act { Destroy, Close, Find };

void closeRequest(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
}

int actOnNamed(Display* d, Window w, const char* name, Act act) {
  int n = 0;
  char* title = nullptr;
  if (XFetchName(d, w, &title) && title) {
    if (std::strcmp(title, name) == 0) {
      if (act == Act::Destroy) XDestroyWindow(d, w);
      if (act == Act::Close) closeRequest(d, w);
      ++n;
    }
    XFree(title);
  }
  if (n) return n;
  Window root, parent, *kids = nullptr;
  unsigned count = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &count)) {
    for (unsigned i = 0; i < count; ++i) n += actOnNamed(d, kids[i], name, act);
    if (kids) XFree(kids);
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  Act act = Act::Destroy;
  if (argc == 3 && std::strcmp(argv[1], "--close") == 0) act = Act::Close;
  if (argc == 3 && std::strcmp(argv[1], "--find") == 0) act = Act::Find;
  if (argc != 2 && !(argc == 3 && act != Act::Destroy)) {
    std::fprintf(stderr, "usage: xdestroy [--close | --find] NAME\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xdestroy: no display\n");
    return 1;
  }
  int n = actOnNamed(d, DefaultRootWindow(d), argv[argc - 1], act);
  XSync(d, False);
  XCloseDisplay(d);
  return n ? 0 : 1;
}
