// Yield: saves the running task with the wait count word it pushed and
// carries the pass on with the next slot. The context is then another
// task's or the main loop's, with pc where that one goes on.
#include "game/system/kr_system_helpers.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

// A task's stack has grown into its guard: the font is uploaded again and a
// message printed, and the pass goes on.
constexpr uint32_t ALARM_RETURN = 0x001512;
constexpr uint32_t FONT_RETURN = 0x001A10;
constexpr uint32_t ALARM_TEXT = 0x001A20;
constexpr uint32_t ALARM_CELL = 0x61C4B2;
constexpr uint16_t ALARM_ATTR = 0x0200;

void guard_alarm(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, ALARM_RETURN);
  push32(m, c, FONT_RETURN);
  sys::font_upload(m, c);
  sys::print_column(m, ALARM_TEXT, ALARM_CELL, ALARM_ATTR);
  c->a[7] += 4;
}

}  // namespace

int Kr_0014F2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::task;
  ctx->sr |= IRQ_MASK;
  movem_push<4>(board, ctx, 7, SAVED_REGS);
  ctx->a[6] = rd32(board, CURRENT_TASK);
  wr32(board, ctx->a[6], ctx->a[7]);
  w(ctx->d[0]) = rd16(board, ctx->a[6] + GUARD - SAVED_SP);
  cmp<16>(ctx, ctx->d[0], rd16(board, ctx->a[6] + GUARD + 2 - SAVED_SP));
  if (!(ctx->sr & CC_Z)) guard_alarm(board, ctx);
  return continue_pass(board, ctx, ctx->a[6] + SLOT_SIZE - SAVED_SP);
}
