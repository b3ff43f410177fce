// The path flyer's animated sprite, 12 screen units behind its heading,
// stepped through the animation record at +160 and drawn at depth.
#include "game/enemies1/kr_animation.h"
#include "game/enemies1/kr_vectors.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t ANIMATION = 160;
constexpr uint16_t BEHIND = 12;  // screen units
}  // namespace

int Kr_04AC48(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  w(ctx->d[0]) = 128;
  ctx->d[1] = BEHIND;
  ctx->a[3] = rec + ANIMATION;
  // The heading to the nearest sixteenth of a turn, and half a turn on.
  b(ctx->d[5]) = uint8_t(rd8(board, rec + HEADING) + 8) & 0xF0;
  b(ctx->d[0]) = uint8_t(0x80 + uint8_t(ctx->d[5]));
  vectors::polar_fine(board, ctx);
  ctx->d[0] += rd32(board, rec + POS_X);
  ctx->d[1] += rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  return animation::step<animation::other_modes::as_mode_4>(board, ctx);
}
