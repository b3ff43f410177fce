// A laser in flight: the strike countdown with its sparks and sound, the
// homing or the strike's hold on the target, the trail and the drawing.
#include "game/objects/kr_laser_flight.h"

int Kr_030C9E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::laser;
  const uint32_t rec = ctx->a[4];
  const int16_t timer = int16_t(rd16(board, rec + HIT_TIMER));
  if (timer < 0) return fly_frame(board, ctx, false);
  if (!free_shot(board, rec) && rd8(board, rec + RELEASE) == 0) {
    if (((timer + 1) & 3) == 0) {
      KR_TRY(request_sound(board, ctx, STRIKE_SOUND));
      start_spark(board, rec);
    } else if (timer & 1) {
      start_spark(board, rec);
    }
  }
  wr16(board, rec + HIT_TIMER, uint16_t(timer - 1));
  if (timer - 1 == 0) {
    drop_lock(board, rec);
    return end_laser(board, ctx);
  }
  return fly_frame(board, ctx, true);
}
