// The split group's late form: before scene frame 1248 as the split group's
// first two steps; from then on, with sound code 27 asked for, a stack of
// four frames, a cover and four pieces that appear one after another as
// their counters pass 0.
#include "game/system/kr_scene_sprites.h"
#include "game/system/kr_sound.h"

namespace {

using namespace kr;
using namespace kr::scene;

constexpr uint16_t LATE = 1248;
constexpr uint16_t LATE_SOUND = 27;
constexpr unsigned PIECES = 4;

// Sound code 27 through the gate: this copy carries no play path, so a
// request the gate's first test lets through gives up.
int request_late_sound(q7mem_t *m, tvn_ctx_t *c) {
  push16(m, c, LATE_SOUND);
  if (sound::gate_allows(m)) return -1;
  c->a[7] += 2;
  return 0;
}

}  // namespace

int Kr_0A923A(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(split_base(board, ctx));
  ctx->a[0] = 0x0C65B0;
  if (rd16(board, FRAME) < LATE) {
    KR_TRY(split_halves(board, ctx));
  } else {
    KR_TRY(request_late_sound(board, ctx));
    for (uint16_t k = 0; k < PIECES; k++) {
      w(ctx->d[2]) = uint16_t(SPLIT_KEY - k);
      KR_TRY(request(board, ctx, Kr_02EC78, uint16_t(3 - k), ctx->a[0]));
    }
    w(ctx->d[2]) = SPLIT_KEY;
    KR_TRY(request(board, ctx, Kr_02EA7C, 0x0C656E));
    ctx->a[0] = 0x0C6592;
    w(ctx->d[2]) = SPLIT_KEY;
    for (uint16_t k = 0; k < PIECES; k++) {
      const uint32_t counter = ctx->a[2] + COUNTERS + 2 * k;
      const uint16_t n = uint16_t(rd16(board, counter) + 1);
      wr16(board, counter, n);
      w(ctx->d[5]) = n;
      if (int16_t(n) >= 0) KR_TRY(request(board, ctx, Kr_02ED76, k, ctx->a[0]));
    }
  }
  ctx->d[0] = 0;
  KR_TRY(request(board, ctx, Kr_02EA7C, 0x0C65C8));
  return rts(ctx);
}
