// Serial link, 0xC0 message: the header with the caller's byte, the end byte.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

int Kr_0B5296(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::serial::message(board, ctx, 0xC0, [](uint32_t) {});
}
