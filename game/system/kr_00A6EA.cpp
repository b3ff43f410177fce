// Direction and distance between two points in screen words.
#include "game/system/kr_geometry.h"
#include "native/kr_routines.h"

int Kr_00A6EA(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::geo::look_up_words<kr::geo::output::direction_and_distance>(board, ctx);
}
