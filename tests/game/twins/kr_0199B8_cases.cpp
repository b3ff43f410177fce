// The layer's last state: whatever the record holds.
#include "tests/game/twins/twin.h"

TWIN_CASES(0199B8, 4) {}
