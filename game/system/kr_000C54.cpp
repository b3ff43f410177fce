// Task-set restart, asked for by an input line reading low: every task slot
// freed and a task of type 2 created in the lowest. Not in service mode, and
// not before the game has started up.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t SYSTEM_INPUTS = 0x4A0000, COIN_INPUTS = 0x4A0001;
constexpr uint32_t SERVICE_MODE = 0x402320;
constexpr uint32_t STARTUP_DONE = 0x40000E;
constexpr uint16_t RESTART_TYPE = 2;
constexpr uint32_t CREATE_RETURN = 0x000C9E;

}  // namespace

int Kr_000C54(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::task;
  bool lines_high = (rd8(board, SYSTEM_INPUTS) & 0x08) && (rd8(board, COIN_INPUTS) & 0x02);
  if (lines_high || (rd8(board, SERVICE_MODE) & 0x80) || !(rd8(board, STARTUP_DONE) & 0x80)) return rts(ctx);
  ctx->sr |= IRQ_MASK;
  ctx->d[1] = 0;
  for (ctx->a[0] = SLOTS; ctx->a[0] != SLOTS_END; ctx->a[0] += SLOT_SIZE) wr16(board, ctx->a[0] + STATUS, uint16_t(ctx->d[1]));
  w(ctx->d[0]) = 0xFFFF;
  ctx->sr &= uint16_t(~IRQ_MASK);
  push16(board, ctx, RESTART_TYPE);
  KR_TRY(call(board, ctx, CREATE_RETURN, Kr_001638));
  ctx->a[7] += 2;
  return rts(ctx);
}
