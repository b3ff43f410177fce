// A point projected onto layer 1 by the layer's scale, with the zoom byte
// for that scale; nothing is drawn.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02A104(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::ground::project<1>(board, ctx);
  return kr::rts(ctx);
}
