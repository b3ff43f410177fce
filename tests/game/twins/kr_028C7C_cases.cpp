// Camera save: any record, the saved copy overwritten.
#include "tests/game/twins/camera_cases.h"

TWIN_CASES(028C7C, 100) {
  camera_cases::record(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
