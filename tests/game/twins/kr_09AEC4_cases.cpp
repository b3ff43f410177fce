// The rising enemy at the players' plane: lasers, shots of the box step
// and of the body test (with the ships' contact) striking or not, its
// colour alternating, drawn at the line -199 (kept) or -200 (freed) or
// anywhere, the flat list near full or not.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09AEC4, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = riser(c, rng);
  at_plane(c, rng, rec, line(rng, {-199, -200, 0, 150}), 63);
  c.ram16(rec + ZL_HIT_POINTS, uint16_t(rng.range(8400, 0x7FFF)));
  if (rng.one_in(8)) {  // a frame whose hits leave exactly 0
    c.ram16(SHOT_BOX_COUNT, 0xFFFF);
    laser_proof(c, rng, rec);
  }
}
