// The right shoulder is let go in the second phase, then glides.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_047422(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return release<NO_AWARD>(board, ctx);
}
