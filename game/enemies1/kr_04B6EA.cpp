// A 16-bit angle turned by a signed step toward a target heading.
#include "game/objects/kr_turn.h"
#include "native/kr_routines.h"

int Kr_04B6EA(q7mem_t *, tvn_ctx_t *ctx) {
  kr::turn::by_step(ctx);
  return kr::rts(ctx);
}
