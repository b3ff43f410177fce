// Score pop-up: see popup_cases::spawn.
#include "tests/game/twins/popups_cases.h"

TWIN_CASES(028990, 300) { popup_cases::spawn(c, rng); }
