// The cruise after the take-off: in the depth band along the course, until
// the lock tail frees the flyer outside its box.
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_ground_variants.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03F0C8(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::ground_flyer::cruise_steps(board, ctx));
  return kr::flyer_draw::in_air<kr::ground_flyer::AIRBORNE>(board, ctx);
}
