/*
 * Clears the chain counters through zeraContadores when its object wakes.
 */
#include "activities/kit/inicio_cadeia.h"

#include "activities/kit/parte.h"

namespace kit {

void InicioCadeia::Awake() { zeraContadores(); }

}  // namespace kit
