// A part object of the scripted multi-part object at a position entry, with
// its script from the part number.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

int Kr_0732E0(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[7] = ctx->d[0];
  const uint32_t entry = ctx->a[0];
  ctx->d[0] = rd32(board, entry);
  ctx->d[1] = rd32(board, entry + 4);
  ctx->d[2] = rd32(board, entry + 8);
  ctx->d[3] = PART_OBJECT_TYPE;
  pools::sKr_03A3B8(board, ctx, 0x0732EE);
  if (ctx->a[1] != 0) {
    wr32(board, ctx->a[1] + 96, entry);
    ctx->a[0] = rd32(board, PART_SCRIPTS + 4 * sx16(ctx->d[7]));
    wr32(board, ctx->a[1] + 100, ctx->a[0]);
  }
  return rts(ctx);
}
