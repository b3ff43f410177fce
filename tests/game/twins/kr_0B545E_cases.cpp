// The per-frame send: an empty ring (nothing on the port), one waiting, a
// full ring, the read index at the wrap, any byte.
#include "tests/game/twins/serial.h"

TWIN_CASES(0B545E, 300) {
  serial::shadow(c, rng);
  serial::ring(c, rng, serial::waiting(rng));
}
