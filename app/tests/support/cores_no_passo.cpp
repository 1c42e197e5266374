// Every test program of this folder: the layout check after each Driver step reads the pictures by
// the colours the front end shows (support/cor_media.h).
#include "app/tests/support/cor_media.h"
