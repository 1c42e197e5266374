/*
 * Polls the key before the account, so the account is looked up only on a frame when F1 goes down.
 */
#include "activities/kit/atalho.h"

#include "navigation/atalhos.h"
#include "platform/ui/input.h"

namespace kit {

bool teclaDeTeste() {
  if (!plat::Input::getKeyDown(plat::Key::F1)) return false;
  return navigation::pirata::contaDesenvolvedor();
}

}  // namespace kit
