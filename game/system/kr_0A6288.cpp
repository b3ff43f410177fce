// The presentation screen's nine-letter message in the large font, shown
// once a button has been pressed.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0A6288(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t MESSAGE = 0x0A77F1, FIRST_CELL = 0x61C2A4;
  constexpr uint16_t LETTERS = 9;
  push32(board, ctx, ctx->d[7]);
  w(ctx->d[1]) = 0x2000;
  ctx->a[0] = FIRST_CELL;
  ctx->a[1] = MESSAGE;
  for (uint16_t n = 0; n < LETTERS; n++) {
    b(ctx->d[1]) = rd8(board, ctx->a[1]++);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_00252A));
  }
  ctx->d[7] = pop32(board, ctx);
  return rts(ctx);
}
