// The effect parameters back to their defaults.
#include "game/enemies2/kr_debris_cloud.h"

int Kr_09CA9C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using debris_cloud::EFFECT_PARAMS;
  wr16(board, EFFECT_PARAMS, 0);
  wr16(board, EFFECT_PARAMS + 2, 2048);
  wr16(board, EFFECT_PARAMS + 4, 2048);
  wr16(board, EFFECT_PARAMS + 6, 256);
  // A0 ends just past the four words written, at the address a pointer stepped through them would
  // reach.
  ctx->a[0] = EFFECT_PARAMS + 8;
  return rts(ctx);
}
