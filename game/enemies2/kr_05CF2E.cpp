// The smoke puffs as sprite entries.
#include "game/enemies2/kr_puff_emitter.h"
#include "native/kr_routines.h"

int Kr_05CF2E(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::puff_emitter::compose(board, ctx);
}
