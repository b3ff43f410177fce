// Attack cycle step: the core opens at frame 16, fires from 20 to 75 by
// the ROM pattern or every fourth frame, closes at 76 and the cycle ends
// after 79; with no player in play from frame 16 on it idles. The shots
// are the interpreter's.
#include "game/enemies2/kr_hatch_carrier.h"

namespace {

using namespace kr;
using namespace kr::hatch_carrier;

constexpr uint8_t OPEN_FRAME = 16, FIRE_FIRST = 20, FIRE_LAST = 75, CLOSE_FRAME = 76, LAST_FRAME = 79;

void end_test(q7mem_t *m, uint32_t rec, uint8_t frame) {
  if (frame > LAST_FRAME) {
    wr16(m, rec + CORE_FRAME, 0);
    wr16(m, rec + ATTACK_IDLE, 0);
  }
}

// -1 on a firing frame.
int fire_test(q7mem_t *m, tvn_ctx_t *c, uint8_t frame) {
  w(c->d[0]) = uint16_t(frame - FIRE_FIRST);
  if (rd8(m, c->a[4] + RAPID_FIRE) != 0) {
    w(c->d[1]) = uint16_t(rd16(m, DIFFICULTY_LEVEL) + 16);
    if (int16_t(c->d[0]) >= int16_t(c->d[1])) return 0;
    w(c->d[0]) = uint16_t(c->d[0] & 3);
    return uint16_t(c->d[0]) == 0 ? -1 : 0;
  }
  b(c->d[0]) = rd8(m, ATTACK_PATTERN + sx16(c->d[0]));
  return uint8_t(c->d[0]) != 0 ? -1 : 0;
}

}  // namespace

int Kr_062686(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int16_t counter = int16_t(rd16(board, rec + ATTACK_COUNTER));
  if (counter < 0) return rts(ctx);
  wr16(board, rec + ATTACK_COUNTER, uint16_t(counter - 1));
  const uint8_t f = rd8(board, rec + ATTACK_FRAME);
  const uint8_t frame = uint8_t(f + 1);
  wr8(board, rec + ATTACK_FRAME, frame);
  if (int8_t(uint8_t(f - 15)) >= 0) wr8(board, rec + ATTACK_IDLE, rd8(board, PLAYERS_IN_PLAY) != 0 ? 0 : 255);
  if (rd8(board, rec + ATTACK_IDLE) != 0) {
    end_test(board, rec, frame);
    return rts(ctx);
  }
  if (frame == OPEN_FRAME || frame == CLOSE_FRAME) {
    wr16(board, rec + CORE_FRAME, 1);
  } else if (frame >= FIRE_FIRST && frame <= FIRE_LAST) {
    if (frame == FIRE_FIRST) wr16(board, rec + CORE_FRAME, 2);
    KR_TRY(fire_test(board, ctx, frame));
  } else if (frame > CLOSE_FRAME) {
    end_test(board, rec, frame);
  }
  return rts(ctx);
}
