// Serial link, once per frame: the oldest queued byte, if any, goes out on
// the wire. D0 = 1 when a byte was sent.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

int Kr_0B545E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::serial;
  uint16_t at = rd16(board, READ_INDEX);
  if (at == rd16(board, WRITE_INDEX)) {
    ctx->d[0] = 0;
    return kr::rts(ctx);
  }
  send_frame(board, ctx, frame_of(rd8(board, QUEUE + kr::sx16(at))));
  wr16(board, READ_INDEX, next_index(at));
  ctx->d[0] = 1;
  return kr::rts(ctx);
}
