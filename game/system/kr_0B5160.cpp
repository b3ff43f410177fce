// Serial link: one frame, the word pushed by the caller, clocked out at once.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

int Kr_0B5160(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::serial::send_frame(board, ctx, rd16(board, ctx->a[7] + 4));
  return kr::rts(ctx);
}
