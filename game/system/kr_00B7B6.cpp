// Distance between two 24.8 points.
#include "game/system/kr_geometry.h"
#include "native/kr_routines.h"

// Runs the same long-point lookup as Kr_00AFA4, asking for distance instead of direction.
int Kr_00B7B6(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::geo::look_up_longs<kr::geo::output::distance_only>(board, ctx);
}
