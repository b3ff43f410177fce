// Turns the angle in D0.w toward the target heading.
#include "game/objects/kr_turn.h"
#include "native/kr_routines.h"

int Kr_03A982(q7mem_t *, tvn_ctx_t *ctx) {
  kr::w(ctx->d[0]) = kr::turn::toward<kr::turn::half::arithmetic>(ctx, uint16_t(ctx->d[0]));
  return kr::rts(ctx);
}
