// The salvo: no player in play; bays idle, held or active, each launch
// point inside the camera window, on its edges or just outside it in x
// or y; the enemy pool's tail with room, full or filling up mid-salvo.
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/launcher_cases.h"
#include "tests/game/twins/players.h"

namespace {

// An offset into the window of width `span`: inside, its edges, one past
// them, or any.
uint32_t window(TwinRng &rng, uint32_t span) {
  switch (rng.below(6)) {
    case 0: return rng.pick((const uint32_t[]){0, span});
    case 1: return rng.pick((const uint32_t[]){0xFFFFFFFF, span + 1});
    case 2: return rng.next();
    default: return rng.below(span + 1);
  }
}

}  // namespace

TWIN_CASES(06BE72, 300) {
  uint32_t rec = launcher_cases::launcher(c, rng);
  uint8_t players = uint8_t((rng.next() & 0xFC) | (rng.one_in(6) ? 0 : rng.range(1, 3)));
  c.ram8(PLAYERS_IN_PLAY, players);
  c.ram32(RNG_STATE, rng.next());
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  bool all_in = rng.one_in(3);
  for (uint32_t i = 0; i < 4; i++) {
    uint32_t b = launcher_cases::bay(rec, i);
    uint32_t n = 3 - i;
    c.ram16(b + BAY_STATE, rng.one_in(4) ? 0 : launcher_cases::bay_state(rng) | 1);
    c.ram16(b + BAY_HOLD, rng.one_in(3) ? launcher_cases::flag_word(rng) : 0);
    uint32_t dx = all_in ? rng.below(0xE001) : window(rng, 0xE000);
    uint32_t dy = all_in ? rng.below(0x14001) : window(rng, 0x14000);
    uint32_t launch_x = camera - 0x7000 + dx;
    c.ram32(b + BAY_X, n & 1 ? launch_x - LN_SIDE_OFFSET : launch_x + LN_SIDE_OFFSET);
    c.ram32(b + BAY_Y, dy - 0xA000);
  }
  pools::allocation(c, rng, pools::ENEMY_TAIL, LN_CHILD_TYPE);
  if (rng.one_in(3)) {  // room for one or two only
    for (uint32_t r = 0; r < ENEMY_TAIL_RECORDS; r++) c.ram16(ENEMY_TAIL_FIRST + ENEMY_SIZE * r, 1);
    for (uint32_t k = rng.range(1, 2); k > 0; k--) c.ram16(ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS), 0);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
