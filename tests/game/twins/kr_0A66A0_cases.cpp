// Particles drawn into lists G and H each from empty to full.
#include "tests/game/twins/particle_cases.h"

TWIN_CASES(0A66A0, 200) {
  presentation::locals(c, rng);
  presentation::particles(c, rng);
  presentation::flat_list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  presentation::flat_list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  c.ram32(CAMERA_X, rng.next());
}
