// Direction only between two 24.8 points.
#include "game/system/kr_geometry.h"
#include "native/kr_routines.h"

int Kr_00AFA4(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::geo::look_up_longs<kr::geo::output::direction_only>(board, ctx);
}
