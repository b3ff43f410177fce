// The layer's last state: whatever the record holds.
#include "tests/game/twins/twin.h"

TWIN_CASES(019AFA, 4) {}
