// One step of the hinge's closing, slowing as it goes; a step that would
// pass 0 ends it closed, with the movement reset for the next opening.
#include "game/enemies2/kr_hinged_object.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0970DA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hinge;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + OPENING)) > 0) {
    wr16(board, rec + PHASE, CLOSING);
    const uint32_t speed = rd32(board, rec + SPEED) - rd32(board, rec + ACCEL);
    wr32(board, rec + SPEED, speed);
    const uint16_t f = uint16_t(rd16(board, rec + OPENING) - uint16_t(int32_t(speed) >> 8));
    wr16(board, rec + OPENING, f);
    if (int16_t(f) >= 0) {
      wr32(board, rec + ACCEL, rd32(board, rec + ACCEL) + ACCEL_STEP);
      ctx->d[0] = f >> 8;
      wr16(board, rec + OPEN, uint16_t(ctx->d[0]));
      return rts(ctx);
    }
  }
  wr16(board, rec + PHASE, CLOSED);
  wr32(board, rec + ACCEL, 0);
  wr32(board, rec + SPEED, RESET_SPEED);
  wr16(board, rec + OPENING, 0);
  wr16(board, rec + OPEN, 0);
  ctx->d[0] = 0;
  return rts(ctx);
}
