// After the work RAM test: on to its failure report when Z is clear, else
// the palette RAM test, then the caller's continuation in A0 with Z set, or
// the palette failure report.
#include "game/system/kr_selftest.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t WORK_RAM_FAILED = 0x0018B2;
constexpr uint32_t PALETTE_FAILED = 0x0018DA;

}  // namespace

int Kr_0017D8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::selftest;
  if (!(ctx->sr & kr::CC_Z)) {
    ctx->pc = WORK_RAM_FAILED;
    return 0;
  }
  palette(board, ctx);
  kr::cmp<32>(ctx, ctx->a[2], PALETTE_RAM);  // back at the start only when it passed
  ctx->pc = ctx->sr & kr::CC_Z ? ctx->a[0] : PALETTE_FAILED;
  return 0;
}
