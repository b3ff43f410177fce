// The pop-up: along its arc under the tiles or shown, its effect sprite on
// or off; the pop-out at phase 127 toward player 1 or 2 (none, either or
// both targetable, at any distances), left or right of the camera or at
// it; the escape of a flyer locked on, up or down the arc from every edge
// of the phase.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E68A, 300) {
  gunflyer_cases::Arc way = gunflyer_cases::arc(rng);
  if (way == gunflyer_cases::Arc::climbing) way = gunflyer_cases::Arc::top;
  gunflyer_cases::arc_flyer(c, rng, way);
  if (way == gunflyer_cases::Arc::top) c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
}
