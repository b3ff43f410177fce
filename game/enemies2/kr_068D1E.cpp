// A depth-sorted sprite whose record frees itself once its projection
// leaves the screen (or is refused).
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
// Draws the record's frame, keeps the screen position the call leaves in D0 and D1, and zeroes
// TYPE when that position is outside the window. The draw has to come first because the test uses
// its results.
constexpr uint32_t FRAME = 102, SPRITE = 0xC36EC, DRAW_RETURN = 0x068D3A;
}  // namespace

int Kr_068D1E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  ctx->a[0] = SPRITE;
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  kr::w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  ctx->d[5] = rd8(board, rec + FRAME);
  KR_TRY(kr::call(board, ctx, DRAW_RETURN, Kr_029B76));
  wr16(board, rec + SCREEN_X, uint16_t(ctx->d[0]));
  wr16(board, rec + SCREEN_Y, uint16_t(ctx->d[1]));
  wr16(board, rec + CLASS_WORD, uint16_t(ctx->d[4]));
  kr::w(ctx->d[0]) = uint16_t(ctx->d[0] + 120);
  // The bias makes one unsigned test cover both sides: -120 to 120 stays, while -121 becomes
  // 0xFFFF. Y works likewise with 168.
  if (uint16_t(ctx->d[0]) > 240) {
    wr16(board, rec + TYPE, 0);
  } else {
    kr::w(ctx->d[1]) = uint16_t(ctx->d[1] + 168);
    if (uint16_t(ctx->d[1]) > 336) wr16(board, rec + TYPE, 0);
  }
  return kr::rts(ctx);
}
