// The extending arm: while it extends the body moves and the arm's base
// follows it; the length grows to its limit, or shrinks while retracting,
// and the three segments are laid out from the base away from the heading.
#include "game/enemies2/kr_element_objects.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Works out this frame's arm length, turns a third of it into a step vector, and chains the points
// from the base by that step. The body and the base stay put while the arm retracts. A0 is kept on
// the stack across the call.
int Kr_095D4A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  using namespace kr::object;
  constexpr uint32_t COSINE_RETURN = 0x095DC8, SINE_RETURN = 0x095DDA;
  constexpr int16_t RETRACTED = 512;
  constexpr uint16_t RETRACTED_SEGMENT = 170;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  push32(m, c, c->a[0]);
  const uint16_t speed = rd16(m, rec + TRAVEL_SPEED);
  uint16_t segment;
  if (rd16(m, rec + REACH_RETRACT) != 0) {
    const uint16_t length = uint16_t(rd16(m, rec + REACH_LENGTH) - speed);
    wr16(m, rec + REACH_LENGTH, length);
    // Signed, so a length that drops below 0 ends the retraction too. From 530 at speed 20 the
    // result is 510: the flag and length are cleared, but the points are still laid out with
    // segments of 170, a third of 512.
    if (int16_t(length) > RETRACTED) {
      segment = length / 3;
    } else {
      wr16(m, rec + REACH_RETRACT, 0);
      wr16(m, rec + REACH_LENGTH, 0);
      segment = RETRACTED_SEGMENT;
    }
  } else {
    wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
    wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y));
    // Copied after the move, so the base matches the body's new position.
    wr32(m, rec + REACH_POINTS, rd32(m, rec + POS_X));
    wr32(m, rec + REACH_POINTS + 4, rd32(m, rec + POS_Y));
    uint16_t length = uint16_t(rd16(m, rec + REACH_LENGTH) + speed);
    if (int16_t(length) > int16_t(REACH_MAX)) length = REACH_MAX;
    wr16(m, rec + REACH_LENGTH, length);
    segment = length / 3;
  }
  // Half a turn in a byte angle: heading 0x40 gives 0xC0.
  const uint8_t away = uint8_t(rd8(m, rec + HEADING) - 128);
  b(c->d[2]) = away;
  wr32(m, rec + REACH_STEP_X, scaled14(int16_t(segment), cosine_read(m, c, away, COSINE_RETURN)));
  wr32(m, rec + REACH_STEP_Y, scaled14(int16_t(segment), sine_read(m, c, away, SINE_RETURN)));
  c->a[2] = rec + REACH_POINTS;
  for (uint32_t k = 1; k < REACH_POINT_COUNT; k++) {
    // Each point is the one before it plus the step, so the order matters.
    c->d[0] = rd32(m, c->a[2]) + rd32(m, rec + REACH_STEP_X);
    c->d[1] = rd32(m, c->a[2] + 4) + rd32(m, rec + REACH_STEP_Y);
    c->a[2] += 8;
    wr32(m, c->a[2], c->d[0]);
    wr32(m, c->a[2] + 4, c->d[1]);
  }
  c->a[3] = c->a[2] + 8;
  c->a[0] = pop32(m, c);
  return rts(c);
}
