// A shoulder waiting for its heavy shot: the request set or not; when it
// is, the shoulder wrecked (no shot) or no player in play (no recoil).
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046AE4, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  bool set = !rng.one_in(3);
  shoulder_cases::request(c, rng, sc, SH_HEAVY_BIT, set);
  c.ram16(SH_DIFFICULTY, shoulder_cases::difficulty(rng, 0xFFFF));
  uint8_t in_play = uint8_t(rng.next());
  if (set && !sc.wrecked) in_play &= 0xFC;
  c.ram8(SH_PLAYERS_IN_PLAY, in_play);
}
