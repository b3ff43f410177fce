// Second gun vehicle body: a travel command running (the types the native
// move step covers), the hull turned either way, the exhaust phase through
// its wrap with speeds 191 and 192 and any (exhaust slots and smoke puffs
// free, some or all live), volleys through their ends, the fire window and
// the players' distance, locks, lasers, on screen or leaving it.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05CAFA, 300) {
  using namespace gun_vehicle_cases;
  uint32_t rec;
  auto layer = ground_enemy_cases::object(c, rng, rec);
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  script_cases::speeds(c, rng, rec);
  script_cases::active(c, rng, rec, 3);
  c.ram16(rec + SV_HEADING, uint16_t(rng.next()));
  c.ram16(rec + SV_TURN_STEP, uint16_t(rng.next()));
  c.ram8(rec + SV_TARGET_HEADING, uint8_t(rng.next()));
  static constexpr uint8_t PHASES[] = {2, 2, 1, 0, 3, 0xFF};
  c.ram8(rec + SV_PHASE, rng.pick(PHASES));
  static constexpr int16_t SPEEDS[] = {191, 192, 193, 0, -1, 1536, 0x7FFF};
  if (rng.one_in(2)) c.ram16(rec + SV_SPEED, uint16_t(rng.pick(SPEEDS)));
  c.ram16(rec + SV_SHOT_TIMER, ground_enemy_cases::delay(rng));
  c.ram16(rec + SV_VOLLEY, ground_enemy_cases::delay(rng));
  ground_enemy_cases::lasers(c, rng, rec, !rng.one_in(4), false);
  ground_enemy_cases::aim(c, rng, rec, false, -40, 192, -114, 228);
  shots(c, rng, rec, 2);
  offsets(c, rng, 20);
  offsets(c, rng, 48);
  c.ram32(GV_RNG, rng.next());
  exhaust(c, rng, rec, false);
  smoke_emitters(c, rng, rec);
  if (rng.one_in(4)) ground_enemy_cases::screen_y_at(c, layer.second, int16_t(rng.pick({-184, -185, -183, -300})));
}
