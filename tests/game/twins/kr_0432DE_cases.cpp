// The climb until 8192 over the start on the ground: the rise since the
// start (camera y + y - start y) at 8191, 8192 and about them, both signs,
// wrapping; then the wing pieces let go and the first frame of the ride.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0432DE, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  static constexpr int32_t RISEN[] = {8191, 8192, 8192, 8191, 8193, 0, -1, -8192, 0x7FFFFFFF, int32_t(0x80000000)};
  const int32_t risen = rng.one_in(4) ? int32_t(rng.next()) : rng.pick(RISEN);
  // Wing pieces 2 and 3 are let go by the boss's own code: none is held
  // on the frame of the release.
  Routines r = BODY_ROUTINES;
  if (risen > 8191)
    for (uint32_t held : {WING_ATTACHED_2, WING_ATTACHED_3}) r.erase(std::find(r.begin(), r.end(), held));
  const int32_t y = place(rng);
  uint32_t z = rng.one_in(2) ? 0x8000 : phase_depth(rng, true);
  boss(c, rng, rec, place(rng), y, z, uint16_t(rng.next()), r, o);
  motion(c, rng, rec, {BOSS_BRAKE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_CONSTANT});
  uint32_t camera = rng.one_in(2) ? rng.next() : uint32_t(rng.range(-0x10000, 0x10000));
  c.ram32(CAMERA_Y, camera);
  c.ram32(rec + BOSS_START_Y, camera + uint32_t(y) - uint32_t(risen));
  c.ram16(rec + BOSS_TIMER, uint16_t(rng.next()));
  c.ram32(rec + BOSS_TARGET_VY, rng.next());
}
