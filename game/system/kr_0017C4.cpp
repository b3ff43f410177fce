// Work RAM test, boot stack and palette RAM test, going on at A0. A failure
// belongs to the interpreted report, which runs the test again: give up.
#include "game/system/kr_selftest.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t WORK_RAM = 0x400000;
constexpr uint32_t WORK_RAM_BYTES = 0x20000;
constexpr uint32_t WORK_RAM_CHECKED = 0x0017D8;

}  // namespace

int Kr_0017C4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::selftest;
  ctx->a[1] = WORK_RAM_CHECKED;
  ctx->a[2] = WORK_RAM;
  ctx->d[0] = WORK_RAM_BYTES;
  if (!run<16>(board, ctx, WORD_STEPS)) return -1;
  if (!palette(board, ctx)) return -1;
  ctx->pc = ctx->a[0];
  return 0;
}
