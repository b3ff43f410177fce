// The path flyer's climb: its course at the target or turning toward it,
// depths from the lift-off down to where the step lands on the plane.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A23E, 300) {
  flyer_cases::climbing(c, rng, flyer_cases::climb_depth(rng));
  if (rng.one_in(3)) c.ram8(c.a[4] + FL_COURSE_TARGET, uint8_t(rng.next()));
  if (rng.one_in(3)) {
    uint8_t course = uint8_t(rng.next());
    c.ram8(c.a[4] + FL_COURSE, course);
    c.ram8(c.a[4] + FL_COURSE_TARGET, course);
  }
}
