// Lays out a jagged bolt from the object toward its target point: up to
// twenty segments, each along the nearest of sixteen directions turned by a
// random deviation while still far, the accumulated deviation kept between
// two bounds by reflecting the step that would leave them.
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

// Builds a list of direction words at SEGMENTS, starting from the object's screen position. Each
// pass measures from the current point to the target, picks a direction, stores it and moves the
// point by that direction's entry in STEPS. A pass that began within REACHED of the target still
// lays its segment, then ends the list with 0xFFFF; after twenty passes without that, no end mark
// is written.
constexpr uint32_t ROTATION = 2, TARGET_X = 40, TARGET_Y = 44, SCREEN_X = 36, SCREEN_Y = 38;
constexpr uint32_t AT_X = 128, AT_Y = 132, LAST_DIRECTION = 142, LAST_DISTANCE = 144, SEGMENTS = 160;
constexpr uint32_t DEVIATION_LOW = 0x0937A8, DEVIATION_HIGH = 0x0937AA, STEPS = 0x0939D0;
constexpr uint32_t MEASURE_RETURN = 0x093728;
constexpr unsigned SEGMENT_COUNT = 20;
constexpr int16_t STEADY = 64, REACHED = 40;

}  // namespace

int Kr_0936D8(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  c->d[0] = sx16(rd16(m, rec + SCREEN_X)) << 8;
  c->d[1] = sx16(rd16(m, rec + SCREEN_Y)) << 8;
  wr32(m, rec + AT_X, c->d[0]);
  wr32(m, rec + AT_Y, c->d[1]);
  c->d[5] = 0;
  c->d[1] = 0;
  c->a[3] = rec + SEGMENTS;
  const uint16_t rotation = rd16(m, rec + ROTATION);
  // The random state is read once; D4 and the deviation sum in D5 then live across the unsaved
  // call to Kr_00A6C2, which must preserve them.
  c->d[4] = ror<32>(c, rd32(m, RNG_STATE), rotation & 31);
  w(c->d[0]) = rotation;
  for (unsigned n = 0; n < SEGMENT_COUNT; n++) {
    movem_push<2>(m, c, 7, D(1) | D(2) | D(3));
    c->d[0] = rd32(m, rec + AT_X);
    c->d[1] = rd32(m, rec + AT_Y);
    c->d[2] = sx16(rd16(m, rec + TARGET_X)) << 8;
    c->d[3] = sx16(rd16(m, rec + TARGET_Y)) << 8;
    KR_TRY(call(m, c, MEASURE_RETURN, Kr_00A6C2));
    // Adding 8 rounds to the nearest sixteenth: 0x18 gives 2, and 0xF8 wraps to 0.
    uint16_t d = uint16_t(uint8_t(c->d[0] + 8) >> 4 & 15);
    const int16_t distance = int16_t(c->d[1]);
    wr16(m, rec + LAST_DIRECTION, d);
    wr16(m, rec + LAST_DISTANCE, uint16_t(distance));
    // This restores the old D1, so the measured distance has to be copied out before it.
    movem_pop<2>(m, c, 7, D(1) | D(2) | D(3));
    w(c->d[6]) = d;
    w(c->d[2]) = uint16_t(distance);
    w(c->d[0]) = 0;
    int16_t deviation = 0;
    if (distance > STEADY) {
      c->d[4] = ror<32>(c, c->d[4], 3);
      deviation = int16_t(uint8_t(c->d[4]) % 5 - 2);
      w(c->d[5]) = uint16_t(c->d[5] + deviation);
      const int16_t sum = int16_t(c->d[5]);
      if (sum < int16_t(rd16(m, DEVIATION_LOW)) || sum > int16_t(rd16(m, DEVIATION_HIGH))) {
        // Undoes the step and takes it the other way: from 3, a step of +2 past a bound of 4 gives
        // 5 - 4 = 1.
        w(c->d[5]) = uint16_t(sum - 2 * deviation);
        deviation = int16_t(-deviation);
      }
    }
    // The mask wraps the circle: 15 + 2 becomes 1.
    d = uint16_t((d + deviation) & 15);
    w(c->d[6]) = d;
    wr16(m, c->a[3], d);
    wr32(m, rec + AT_X, rd32(m, rec + AT_X) + sx16(rd16(m, STEPS + 4 * d)));
    wr32(m, rec + AT_Y, rd32(m, rec + AT_Y) + sx16(rd16(m, STEPS + 4 * d + 2)));
    if (distance <= REACHED) {
      wr16(m, c->a[3] + 2, 0xFFFF);
      return rts(c);
    }
    c->a[3] += 2;
  }
  return rts(c);
}
