// The arc of a hidden flyer: climbing on at any phase, or risen to 0x7F00
// and on into the pop-up: its arc, the pop-out toward the nearer player, or
// the escape of a flyer locked on meanwhile.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E590, 300) {
  gunflyer_cases::Arc way = gunflyer_cases::arc(rng);
  gunflyer_cases::arc_flyer(c, rng, way);
  if (way == gunflyer_cases::Arc::climbing && rng.one_in(4)) c.ram8(c.a[4] + GF_LOCKED, 0xFF);
}
