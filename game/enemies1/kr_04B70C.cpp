// An angle byte turned by a signed step toward a target byte.
#include "game/objects/kr_turn.h"
#include "native/kr_routines.h"

int Kr_04B70C(q7mem_t *, tvn_ctx_t *ctx) {
  kr::turn::byte_by_step(ctx);
  return kr::rts(ctx);
}
