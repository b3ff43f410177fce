// The draw routine of a laser's hit sparks.
#include "game/objects/kr_laser_drawing.h"

int Kr_031E80(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::laser::draw_sparks(board, ctx));
  return kr::rts(ctx);
}
