// Ground score pop-up: see popup_cases::spawn.
#include "tests/game/twins/popups_cases.h"

TWIN_CASES(028988, 300) { popup_cases::spawn(c, rng); }
