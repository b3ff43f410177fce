// Diving enemy pull-out: pitch, body angle, course back and speed toward
// their floors; at pitch 0x70 the brake, on the plane its set-up (trail
// let go) and the frame sprite; every draw mode. Now and then the frame's
// damage destroys it: shots on the plane (an explosion for variant 0, a
// wreck for the others) or lasers anywhere.
#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/dive_cases.h"
#include "tests/game/twins/effects.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/sound.h"
#include "tools/testrom/twin_dispatch.h"

TWIN_CASES(05B57C, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0, 0xA000), uint16_t(rng.below(4)), rng.pick(VARIANTS));
  if (rng.one_in(2)) c.ram8(d.at + DV_PITCH, 0x70);
  bool plane = rng.one_in(3);
  if (plane) {
    c.ram32(d.at + OBJ_POS_Z, 0);
    c.ram32(d.at + OBJ_VEL_Z, uint32_t(rng.range(-2000, 0)));
  }
  if (rng.one_in(12)) {
    // A draw mode below 0: the body goes on where the draw table's long
    // before it points, here the end of the case.
    uint16_t mode = uint16_t(-int(1 + rng.below(4)));
    c.ram16(d.at + DV_DRAW_MODE, mode);
    c.rom32(DV_DRAW_TABLE + 4 * uint32_t(int16_t(mode)), TW_RETURN);
  } else if (rng.one_in(3)) {
    // A kill: few hit points against the shots (on the plane) or the
    // lasers locked on it; the score, the effect pool and the debris.
    c.ram8(d.at + DV_NO_DAMAGE, 0);
    c.ram16(d.at + 54, uint16_t(rng.range(0, 16)));
    lasers_cases::kill(c, rng);
    c.d[0] = rng.next();
    for (int p = 0; p < 2; p++) c.ram8(d.at + OBJ_LOCKS + 2 * uint32_t(p), lasers_cases::mask(rng));
    pools::occupy(c, rng, pools::EFFECT_POOL);
    c.ram8(EFFECT_TOGGLE, pools::toggle(rng));
    pools::occupy(c, rng, pools::ENEMY_TAIL);
    c.ram16(d.at + OBJ_TYPE, 0x0022);
    // The sound board restarting: the explosions' requests send nothing
    // (a request that plays is the interpreter's).
    c.ram8(SOUND_RESTART, uint8_t(0x80 | rng.next()));
    c.ram16(DEBRIS_TIMER, uint16_t(rng.range(-2, 8)));
  }
}
