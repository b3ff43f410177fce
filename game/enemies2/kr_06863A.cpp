// A short flash: one frame a call, from the table entry flash_count down to
// entry 0.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t FLASH_COUNT = 102, FLASH_X = 104, FLASH_Y = 108;
constexpr uint32_t FRAMES = 0x0686A2, SPRITE = 0xC056C, DRAW_RETURN = 0x068664;
}  // namespace

int Kr_06863A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int16_t count = int16_t(rd16(board, rec + FLASH_COUNT));
  if (count >= 0) {
    ctx->d[0] = rd32(board, rec + FLASH_X);
    ctx->d[1] = rd32(board, rec + FLASH_Y);
    ctx->d[2] = 0;
    kr::w(ctx->d[3]) = 12;
    kr::w(ctx->d[5]) = rd16(board, FRAMES + 2u * uint16_t(count));
    ctx->a[0] = SPRITE;
    KR_TRY(kr::call(board, ctx, DRAW_RETURN, Kr_02D184));
    wr16(board, rec + FLASH_COUNT, uint16_t(count - 1));
  }
  return kr::rts(ctx);
}
