#pragma once
// Libraries loaded when first needed (dlopen): binding one of their functions by name.
#include <dlfcn.h>

namespace plat::dl {

// Points `f` at the function `name` of the open library `h`; false when the library has none.
template <class F>
bool liga(void* h, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(h, name));
  return f != nullptr;
}

}  // namespace plat::dl
