// The side fighter's turn-in: it turns toward its course while steering at
// full speed, until it reaches the arrival line on its side of the screen,
// where it slows to an eighth and starts to brake.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

constexpr uint32_t ARRIVAL_RIGHT = 0x1000;
constexpr int32_t ARRIVAL_LEFT = -0x1C00;

// 0x040500: steering along the heading at sf_speed, then the tick that
// leaves the screen edge to the interpreter.
int a1_40500_tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[2] = rd32(m, rec + SPEED);
  kr::b(c->d[6]) = heading_byte(m, rec);
  steer(m, c);
  KR_TRY(tick_0409BA<at_edge::give_up>(m, c));
  return kr::rts(c);
}

}  // namespace

int Kr_0400D2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  KR_TRY(turn(board, ctx, uint8_t(rd16(board, rec + COURSE) >> 8), 192));
  const uint32_t x = rd32(board, rec + POS_X);
  const bool arrived = rd8(board, rec + FROM_LEFT) == 0 ? x <= ARRIVAL_RIGHT : int32_t(x) >= ARRIVAL_LEFT;
  if (arrived) {
    set_state(board, rec, BRAKE);
    wr16(board, rec + TIMER, 16);
    wr32(board, rec + SPEED, uint32_t(field(board, rec, SPEED) >> 3));
    wr16(board, rec + COURSE, FACING_DOWN);
  }
  return a1_40500_tail(board, ctx);
}
