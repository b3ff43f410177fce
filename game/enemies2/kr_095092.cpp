// Counts the launcher's elements that are not gone.
#include "game/enemies2/kr_element_objects.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Leaves in D0 how many launch slots of the object in A4 have a state word that is not negative,
// so free slots (0) count too.
int Kr_095092(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  ctx->d[0] = 0;
  ctx->a[0] = ctx->a[4] + LAUNCH_SLOTS;
  for (uint32_t k = 0; k < LAUNCH_SLOT_COUNT; k++, ctx->a[0] += LAUNCH_SLOT_SIZE)
    if (int16_t(rd16(board, ctx->a[0])) >= 0) ctx->d[0]++;
  w(ctx->d[1]) = 0xFFFF;
  return rts(ctx);
}
