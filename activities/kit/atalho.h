#pragma once
// The test key of the activity screens: F1 ends an activity with a full score. It acts only for
// the developer's own accounts (the e-mail under "email" in the developer's mail domain, the
// setting `navigation::pirata::dominioDesenvolvedor`; empty: nobody), so that no keyboard can
// forge a recorded and uploaded 100 %.
namespace kit {

// F1 went down this frame and the signed-in account is a developer's.
bool teclaDeTeste();

}  // namespace kit
