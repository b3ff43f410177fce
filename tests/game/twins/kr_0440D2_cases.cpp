// The second beam's set-up: the pause of 32 - level frames from every
// level below 32 (at 31 its first count leaves 0; from 32 on the second
// beam would start at once, in its charge, which the tick does not carry),
// the first beam full and let fade.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(0440D2, 200) {
  Body b = third_phase(c, rng, ANYWHERE, 31);
  beam_slot(c, rng, b, BEAM_ENDING);
  no_locks(c, rng);
  c.ram8(b.rec + BOSS_BEAM, uint8_t(rng.next()));
  c.ram16(b.rec + BS_TIMER, uint16_t(rng.next()));
}
