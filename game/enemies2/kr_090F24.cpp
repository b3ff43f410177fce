// Clears a large record's class area, from its last byte down to +96, four
// zero longs at a time.
#include <initializer_list>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_090F24(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t END = 768, BLOCK = 16, BLOCKS = (END - object::CLASS_AREA) / BLOCK;
  for (int n : {0, 1, 2, 3}) ctx->d[n] = 0;
  ctx->a[3] = ctx->a[4] + END;
  for (uint32_t k = 0; k < BLOCKS; k++) movem_push<4>(board, ctx, 3, D(0) | D(1) | D(2) | D(3));
  ctx->d[4] = 0xFFFF;
  return rts(ctx);
}
