// The layer's last state: whatever the record holds.
#include "tests/game/twins/twin.h"

TWIN_CASES(01972E, 4) {}
