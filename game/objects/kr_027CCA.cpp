// Drops an item of type D3.b at D0, D1, D2. Type 4's first velocity is set
// by the interpreted code that follows, from A1 = the new slot.
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_027CCA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint8_t type = uint8_t(ctx->d[3]);
  if (type == 0) return -1;
  const uint32_t slot = items::drop(board, type, ctx->d[0], ctx->d[1], ctx->d[2]);
  if (slot && type == 4) {
    ctx->a[1] = slot;
    ctx->d[2] = 0;
    ctx->d[3] = 0x1000;
    return -1;
  }
  return rts(ctx);
}
