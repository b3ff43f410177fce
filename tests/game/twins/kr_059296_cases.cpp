// Ring step: spins of both signs (5 among them) and 0, ring angles
// anywhere; members gone, waiting, launching this frame (effect pool free
// or full, the sound heard or gated), in flight one speed step short of
// the leaving depth or on it (enemy pool tail free or full), far in.
#include <cstdlib>

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/rings.h"
#include "tests/game/twins/sine_cases.h"
#include "tests/game/twins/sound.h"

namespace {

// Fills the member record at the given address. Timer and depth are picked together, because the
// pair decides whether the member waits, launches or flies.
void member(TwinCase &c, TwinRng &rng, uint32_t at) {
  c.ram16(at + RM_FRAME, uint16_t(rng.one_in(8) ? rng.next() : rng.below(64)));
  c.ram16(at + RM_GROWTH, uint16_t(rng.one_in(8) ? rng.next() : rng.below(0x200)));
  // Mostly 0; otherwise 255 or any other non-zero byte, so a test for one particular value differs
  // from a test for non-zero.
  c.ram8(at + RM_GONE, rng.one_in(8) ? uint8_t(rng.one_in(2) ? 255 : rng.range(1, 254)) : 0);
  // Drawn before the depth, because the leaving-edge case below is computed from it.
  int32_t speed = rng.one_in(3) ? rng.range(0, 64) : rng.range(0, 0x800);
  c.ram32(at + RM_SPEED, uint32_t(speed));
  int32_t depth;
  uint16_t timer;
  switch (rng.below(6)) {
    case 0: timer = 1; depth = rng.range(0, 0x4000); break;                      // launched now
    // Starts at 2, since 1 is the launch case, and runs past 0x8000, where a signed compare would
    // see a negative timer.
    case 1: timer = uint16_t(rng.range(2, 0xFFFF)); depth = rng.range(0, 0x800); break;  // waiting
    // Depth + speed + 8 comes to 0x3FFF or 0x4000: with speed 64 the depth is 16311 or 16312.
    case 2: timer = 0; depth = 0x3FFF - speed - 8 + rng.range(0, 1); break;       // at the leaving edge
    case 3: timer = 0; depth = rng.range(0, 0x4000); break;
    case 4: timer = 0; depth = rng.range(0x4000, 0x60000); break;                // deep: leaves now
    // Mixes short timers with any depth, so a member can also wait or launch beyond 0x4000.
    default: timer = uint16_t(rng.below(4)); depth = rng.range(0, 0x20000); break;
  }
  c.ram16(at + RM_TIMER, timer);
  c.ram32(at + RM_DEPTH, uint32_t(std::max(depth, 0)));
}

}  // namespace

TWIN_CASES(059296, 300) {
  c.a[4] = 0x413008 + 768 * rng.below(4);
  uint32_t at = c.a[4];
  depth_list::emitter(c, rng);
  sine_table(c, rng);
  uint32_t camera = uint32_t(rng.range(-0x200000, 0x200000));
  c.ram32(CAMERA_X, camera);
  // Offset from the camera, to stay within 0x40000 of it; the unsigned sum wraps, so negative
  // offsets work.
  c.ram32(at + 8, camera + uint32_t(rng.range(-0x40000, 0x40000)));
  c.ram32(at + 12, uint32_t(rng.range(-0x40000, 0x40000)));
  c.ram32(at + 16, uint32_t(rng.range(-0x10000, 0x80000)));
  c.ram32(at + 32, uint32_t(rng.range(-0x1000, 0x1000)));
  c.ram16(at + RG_ZOOM, uint16_t(rng.one_in(4) ? rng.next() : rng.below(256)));
  c.ram16(at + RG_ATTR, uint16_t(rng.next()));
  c.ram16(at + RG_ANGLE_OUTER, uint16_t(rng.one_in(6) ? 0 : rng.next()));
  c.ram16(at + RG_ANGLE_INNER, uint16_t(rng.one_in(6) ? 0 : rng.next()));
  // As signed words 0xFFFF is -1 and 0xFFFB is -5; the last two are the extremes.
  static constexpr uint16_t SPINS[] = {0, 1, 0xFFFF, 5, 0xFFFB, 0x7FFF, 0x8000};
  c.ram16(at + RG_SPIN, rng.one_in(2) ? rng.pick(SPINS) : uint16_t(rng.range(-64, 64)));
  c.ram16(at + RG_INNER_RADIUS, uint16_t(rng.one_in(6) ? rng.next() : rng.below(0x1800)));
  for (uint32_t off : {RG_LEFT, RG_COUNTER_1, RG_COUNTER_2}) c.ram16(at + off, uint16_t(rng.next()));
  bool all_waiting = rng.one_in(8);
  for (uint32_t k = 0; k < 16; k++) {
    uint32_t m = at + RG_OUTER + RM_BYTES * k;
    member(c, rng, m);
    // Must follow member(), which writes both fields; timers of 2 or more leave no member
    // launching or flying.
    if (all_waiting) c.ram16(m + RM_TIMER, uint16_t(rng.range(2, 100))), c.ram8(m + RM_GONE, 0);
  }
  // Each pool is filled separately, so one can be full while the other has room.
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, RG_EFFECT_TYPE);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, RG_ENEMY_TYPE);
  bool heard = !rng.one_in(4);
  sound::gate(c, rng, heard);
  // The rest of the sound state is set up only for a request that gets past the gate.
  if (heard) {
    sound::ring_index(c, rng);
    sound::play_path(c, rng, RG_SOUND);
    sound::voices_busy(c, rng, 4);
    sound::voice_entry(c, rng, RG_SOUND);
  }
}
