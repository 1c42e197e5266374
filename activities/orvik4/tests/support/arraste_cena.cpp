// The drag fixtures of book 1 (blockers, targets, a person's drag, the audio count) serve these
// screens too.
#include "activities/orvik1/tests/support/arraste_cena.cpp"
