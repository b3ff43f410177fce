// Whether every piece slot is free; a busy one is left to the interpreter.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

int Kr_073968(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  for (unsigned i = 0; i < PIECE_SLOTS_COUNT; i++)
    if (rd16(board, rec + PIECE_SLOTS + PIECE_SLOT_SIZE * i) != 0) return -1;
  w(ctx->d[7]) = 0xFFFF;
  ctx->a[3] = rec + NO_PIECE_SLOT;
  ctx->d[0] = 0;
  return rts(ctx);
}
