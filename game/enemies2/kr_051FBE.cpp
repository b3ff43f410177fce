// The turret step: its sub-state, then aim at the nearer player, turn the
// barrel, show the direction and test whether a shot is due. The shot
// itself is left to the interpreter.
#include "game/enemies2/kr_large_parts.h"

namespace {

using namespace kr;
using namespace kr::large_parts;

// The shown direction with hysteresis, a subroutine of the step.
void show_direction(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t t = c->a[3];
  // Balanced by the rts at the end, which takes this return address off the stack again.
  push32(m, c, 0x052032);
  b(c->d[0]) = rd8(m, t + BARREL);
  b(c->d[1]) = rd8(m, t + PREVIOUS_SHOWN);
  // Within -4 to +3 of a multiple of 16 the barrel alone decides the direction; in between, the
  // old one stays if at most 16 away. With 0x20 shown, a barrel of 0x15 gives 0x19 and u = 0x10,
  // so 0x20 is kept; at 0x13 it becomes 0x10.
  const uint8_t ahead = uint8_t(uint8_t(c->d[0]) + 4);
  const uint8_t u = ahead & 0xF0;
  bool keep = false;
  if (ahead & 8) {
    // The signed byte difference wraps, so 0xF0 and 0x00 count as 16 apart.
    int8_t diff = int8_t(uint8_t(u - uint8_t(c->d[1])));
    if (diff < 0) diff = int8_t(-diff);
    b(c->d[2]) = uint8_t(diff);
    keep = uint8_t(diff) <= 16;
  }
  if (keep) {
    b(c->d[0]) = uint8_t(c->d[1]);
  } else {
    b(c->d[1]) = u;
    b(c->d[0]) = u;
  }
  wr8(m, t + SHOWN, uint8_t(c->d[0]));
  wr8(m, t + PREVIOUS_SHOWN, uint8_t(c->d[0]));
  rts(c);
}

}  // namespace

int Kr_051FBE(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t t = c->a[3];
  const uint16_t L = level(m);
  const uint32_t sub_state = rd32(m, t + SUB_STATE);
  if (sub_state == RELOADING) {
    // A timer of 0 drops to -1 here, and the step goes on to aim in the same call.
    const int16_t timer = int16_t(rd16(m, t + TIMER) - 1);
    wr16(m, t + TIMER, uint16_t(timer));
    if (timer >= 0) return rts(c);
  } else if (sub_state == WAITING) {
    if (!may_start(m, c)) return rts(c);
  } else if (sub_state != ACTIVE) {
    return -1;
  }
  if (sub_state != ACTIVE) {
    wr32(m, t + SUB_STATE, ACTIVE);
    const uint16_t reload = uint16_t(RELOAD - L / 2);
    wr16(m, t + TIMER, reload);
    w(c->d[0]) = reload;
  }

  if (rd8(m, c->a[4] + OWNER_PAUSE) != 0) return rts(c);
  // Any hold bit stops the aiming and rearms the timer, so a full check wait follows its release.
  if (rd8(m, t + HOLD) != 0) {
    wr16(m, t + TIMER, uint16_t(CHECK - L / 2));
    return rts(c);
  }

  c->d[0] = sx16(rd16(m, t + TURRET_X));
  c->d[1] = sx16(rd16(m, t + TURRET_Y));
  KR_TRY(call(m, c, 0x052006, Kr_04B4F6));
  wr8(m, t + TARGET_ANGLE, uint8_t(c->d[0]));
  wr16(m, t + DISTANCE, uint16_t(c->d[1]));

  w(c->d[0]) = rd16(m, t + BARREL);
  w(c->d[1]) = TURN_STEP;
  c->d[2] = rd8(m, t + TARGET_ANGLE);
  KR_TRY(call(m, c, 0x052020, Kr_03A982));
  wr16(m, t + BARREL, uint16_t(c->d[0]));

  show_direction(m, c);

  const int16_t timer = int16_t(rd16(m, t + TIMER));
  // A timer of 0 is stored as -1 and the test runs; it then runs on each active step until the
  // barrel is in the window.
  if (timer >= 0) {
    wr16(m, t + TIMER, uint16_t(timer - 1));
    if (timer != 0) return rts(c);
  }

  const uint8_t target = rd8(m, t + TARGET_ANGLE);
  // One unsigned byte compare covers both sides of the target, across the wrap at 256 too.
  b(c->d[0]) = uint8_t(target + AIM_HALF - rd8(m, t + BARREL));
  if (uint8_t(c->d[0]) > AIM_WINDOW) return rts(c);
  c->d[1] = NEAR_RANGE;
  b(c->d[0]) = uint8_t(target + (256 - FAR_FROM));
  if (uint8_t(c->d[0]) <= FAR_SPAN) c->d[1] = FAR_RANGE;
  // The range is a minimum: a nearer player draws no shot, only another check wait.
  if (rd16(m, t + DISTANCE) > uint16_t(c->d[1])) {
    w(c->d[0]) = uint16_t(rd16(m, t + TURRET_Y) + L);
    w(c->d[1]) = uint16_t(L + SHOT_LINES);
    if (uint16_t(c->d[0]) <= uint16_t(c->d[1])) return -1;
  }
  wr16(m, t + TIMER, uint16_t(CHECK - L / 2));
  return rts(c);
}
