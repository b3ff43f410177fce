// Distance between two points in screen words.
#include "game/system/kr_geometry.h"
#include "native/kr_routines.h"

int Kr_00B7D2(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::geo::look_up_words<kr::geo::output::distance_only>(board, ctx);
}
