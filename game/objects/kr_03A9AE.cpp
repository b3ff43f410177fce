// Turns the current object's heading toward the target heading.
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_turn.h"
#include "native/kr_routines.h"

int Kr_03A9AE(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t heading = ctx->a[4] + kr::object::HEADING;
  wr16(board, heading, kr::turn::toward<kr::turn::half::logical>(ctx, rd16(board, heading)));
  return kr::rts(ctx);
}
