// The hatch timers, once a frame: while the hatch cycle runs every timer
// counts down through its 129-frame loop and requests a shot at its
// openings; once the cycle is over only turns under way finish.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_060BB2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  const int16_t delay = int16_t(rd16(board, rec + HATCH_DELAY));
  bool running = false;
  if (delay > 0) {
    wr16(board, rec + HATCH_DELAY, uint16_t(delay - 1));
    running = true;
  } else if (delay == 0) {
    wr16(board, rec + HATCH_DELAY, 0xFFFF);
  }
  if (running) wr16(board, hatch(ctx, 0) + H_SHOT, 0);
  const bool late_openings = rd16(board, DIFFICULTY_LEVEL) >= LATE_OPENING_DIFFICULTY;
  for (unsigned k = 0; k < HATCH_RECORDS; k++) {
    const uint32_t h = hatch(ctx, k);
    const int16_t t = int16_t(rd16(board, h + H_TIMER));
    int16_t next = t;
    if (!running) {
      if (turning(t)) next = int16_t(t - 1);
    } else if (t == OPENING_LATE && !late_openings) {
      next = OPENING_LATE - 1;
    } else {
      if (t == OPENING_EARLY || t == OPENING_LATE) {
        const uint32_t side2 = 2u * (rd16(board, h + H_SIDE) & 3);
        ctx->a[1] = h + H_SIDE_HP + side2;
        ctx->d[2] = side2;
        if (int16_t(rd16(board, ctx->a[1])) < 0)
          wr16(board, h + H_SHOT, 0);
        else if (rd8(board, PLAYERS_IN_PLAY) != 0)
          wr8(board, h + H_SHOT + 1, 1);
      }
      next = t < 33 ? CYCLE_TOP : int16_t(t - 1);
    }
    wr16(board, h + H_TIMER, uint16_t(next));
  }
  ctx->d[7] = 0xFFFF;
  ctx->a[2] = hatch(ctx, HATCH_RECORDS);
  return rts(ctx);
}
