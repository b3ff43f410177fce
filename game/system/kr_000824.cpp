// The text font from ROM into character RAM.
#include "game/system/kr_system_helpers.h"
#include "native/kr_routines.h"

int Kr_000824(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::sys::font_upload(board, ctx);
  return 0;
}
