// A ground mark on the zoomed layer; its removal past the top of the
// screen is left to the interpreter.
#include "game/enemies2/kr_debris_cloud.h"

int Kr_09CBBA(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::debris_cloud::mark_frame(board, ctx, [] { return -1; });
}
