// The fade word in force with every field raised by the level in D2.w, into
// D0.w: the fields are taken from the top one down, each rotated into the
// low four bits of D0.w, D1 holding its result and D3 counting them down to
// 0xFFFF.
#include "game/system/kr_fade.h"
#include "native/kr_routines.h"

int Kr_0057FC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::fade;
  w(ctx->d[0]) = fade_word(board);
  for (unsigned k = 0; k < FIELDS; k++) {
    uint16_t word = uint16_t(ctx->d[0]);
    w(ctx->d[0]) = word = uint16_t(word << 4 | word >> 12);
    w(ctx->d[1]) = word & 15;
    if (uint16_t(ctx->d[1]) < FIELD_FLOOR) ctx->d[1] = FIELD_FLOOR;  // a whole-register load
    w(ctx->d[1]) = raised_field(uint16_t(ctx->d[1]), uint16_t(ctx->d[2]));
    w(ctx->d[0]) = uint16_t((word & 0xFFF0) | uint16_t(ctx->d[1]));
  }
  ctx->d[3] = 0xFFFF;
  return rts(ctx);
}
