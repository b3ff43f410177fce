// One step of the hinge's opening, which slows as it goes; once open it is
// held at 63 and the movement is reset for the closing.
#include "game/enemies2/kr_hinged_object.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_097088(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hinge;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + OPENING) < FULLY_OPEN) {
    wr16(board, rec + PHASE, OPENING_PHASE);
    const uint32_t speed = rd32(board, rec + SPEED) - rd32(board, rec + ACCEL);
    wr32(board, rec + SPEED, speed);
    wr16(board, rec + OPENING, uint16_t(rd16(board, rec + OPENING) + uint16_t(int32_t(speed) >> 8)));
    wr32(board, rec + ACCEL, rd32(board, rec + ACCEL) + ACCEL_STEP);
  } else {
    wr16(board, rec + PHASE, OPEN_PHASE);
    wr32(board, rec + ACCEL, 0);
    wr32(board, rec + SPEED, RESET_SPEED);
    wr16(board, rec + OPENING, FULLY_OPEN << 8);
  }
  ctx->d[0] = rd8(board, rec + OPENING);
  wr16(board, rec + OPEN, uint16_t(ctx->d[0]));
  return rts(ctx);
}
