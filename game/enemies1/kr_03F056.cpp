// The take-off's course from the flyer's variant, then the turn to it.
#include "game/enemies1/kr_ground_variants.h"
#include "native/kr_routines.h"

int Kr_03F056(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_flyer;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + COURSE, variant_direction(board, rec, TAKE_OFF_COURSES));
  wr32(board, rec + STATE_ROUTINE, TURN_TO_COURSE);
  return Kr_03F074(board, ctx);
}
