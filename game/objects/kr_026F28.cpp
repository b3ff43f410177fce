// The control state: the sight's animation, the invulnerable blink, the
// ship moved by the joystick within the screen's height and banked toward
// its motion. A hit while vulnerable and a power-down are the
// interpreter's.
#include "game/objects/kr_player_ship.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::player;

constexpr uint32_t LASER_FIXED_TARGET = 0x40C5EC;
constexpr uint32_t MOTION_ROWS = 0x27316;  // ROM: {vx, vy} by pressed direction bits
constexpr uint16_t NO_MOTION = 0x8000;     // the low word of a row's vx
constexpr int32_t TOP = -0x8300, BOTTOM = 0x5800;
constexpr int16_t SIGHT_OUT = 768, SIGHT_SPEED = 85;
constexpr uint8_t EXTENDING = 0xFF, RETRACTING = 1, DECIDING = 0;
constexpr uint8_t BLINK = 0x20;

// A started extension or retraction runs to its end before the hold
// conditions are looked at again.
void animate_sight(q7mem_t *m, uint32_t rec) {
  int8_t step = int8_t(rd8(m, rec + SIGHT_STEP));
  if (step == DECIDING) {
    const bool hold = (rd8(m, rec + SIGHT_HOLD) & 0x80) || (rd8(m, LASER_FIXED_TARGET) & 0x80) || ship::input_held(m);
    step = int8_t(hold ? EXTENDING : RETRACTING);
    wr8(m, rec + SIGHT_STEP, uint8_t(step));
  }
  int16_t extent = int16_t(rd16(m, rec + SIGHT_EXTENT));
  if (step < 0) {
    extent = int16_t(extent + SIGHT_SPEED);
    if (extent > SIGHT_OUT) extent = SIGHT_OUT, wr8(m, rec + SIGHT_STEP, DECIDING);
  } else {
    extent = int16_t(extent - SIGHT_SPEED);
    if (extent < 0) extent = 0, wr8(m, rec + SIGHT_STEP, DECIDING);
  }
  wr16(m, rec + SIGHT_EXTENT, uint16_t(extent));
}

// The joystick's row of the motion table; held controls read as nothing
// pressed.
void steer(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const unsigned p = ship::player_of(m, rec);
  unsigned row = 0;
  if (ship::input_held(m)) {
    c->d[6] = c->d[7] = 0xFFFFFFFF;
  } else {
    b(c->d[6]) = rd8(m, ship::CURRENT_INPUT[p]);
    b(c->d[7]) = rd8(m, ship::NEW_PRESSES[p]);
    row = ~c->d[6] & 15;
  }
  const uint32_t vx = rd32(m, MOTION_ROWS + 8 * row), vy = rd32(m, MOTION_ROWS + 8 * row + 4);
  if (uint16_t(vx) == NO_MOTION) {
    wr32(m, rec + VEL_X, 0);
    wr32(m, rec + VEL_Y, 0);
    return;
  }
  wr32(m, rec + VEL_X, vx);
  wr32(m, rec + VEL_Y, vy);
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + vx);
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + vy);
}

}  // namespace

int Kr_026F28(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (ship::extend_due(board, ctx, rec)) return -1;
  animate_sight(board, rec);
  uint8_t hit = rd8(board, rec + HIT_FLAG) & uint8_t(~BLINK);
  const int16_t invulnerable = int16_t(rd16(board, rec + INVULNERABLE_TIMER));
  if (invulnerable >= 0) {
    wr16(board, rec + INVULNERABLE_TIMER, uint16_t(invulnerable - 1));
    if ((invulnerable & 3) == 1 && !ship::input_held(board)) hit |= BLINK;
  } else if ((hit & HIT) && rd16(board, ENEMY_SHOT_CANCEL) == 0) {
    return -1;
  }
  wr8(board, rec + HIT_FLAG, hit);
  steer(board, ctx, rec);
  if (!ship::input_held(board)) {
    const int32_t y = ship::field(board, rec, POS_Y);
    if (y < TOP) ship::set_field(board, rec, POS_Y, TOP);
    if (y > BOTTOM) ship::set_field(board, rec, POS_Y, BOTTOM);
  }
  const int32_t vx = ship::field(board, rec, VEL_X);
  ship::bank_toward(board, rec, vx < 0 ? -0x2F000 : vx > 0 ? 0x3F000 : 0x8000);
  if (rd16(board, rec + POWER_DOWN_TIMER) != 0) return -1;
  return rts(ctx);
}
