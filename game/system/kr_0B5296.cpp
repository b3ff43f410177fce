// Serial link, 0xC0 message: the header with the caller's byte, the end byte.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

namespace {

constexpr uint8_t HEADER = 0xC0;

}  // namespace

int Kr_0B5296(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::serial;
  link(board, ctx, 6, 0);
  push(board, ctx, uint8_t(HEADER | rd8(board, ctx->a[6] + FIRST_ARGUMENT)));
  push(board, ctx, END_OF_MESSAGE);
  unlk(board, ctx, 6);
  return rts(ctx);
}
