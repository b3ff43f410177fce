// Draws an object's part animation a short way behind its heading, facing
// the heading, through the projected emitter.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
// Finds a point opposite the object's heading, advances the frame list and ends in Kr_029BD8 with
// one of sixteen direction frames. That needs MODE to be 1 and DRAW to hold that routine's
// address; otherwise the result is -1, with the animation count already advanced.
constexpr uint32_t ANIM = 176, MODE = 178, FRAMES = 180, BASE = 184, DRAW = 188;
constexpr uint32_t PROJECTED_DRAW = 0x029BD8, OFFSET_RETURN = 0x047E10;
}  // namespace

int Kr_067158(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  const uint8_t heading = rd8(board, rec + HEADING);
  kr::w(ctx->d[0]) = 128;
  ctx->d[1] = 12;
  ctx->a[3] = rec + ANIM;
  kr::b(ctx->d[5]) = heading;
  kr::b(ctx->d[0]) = uint8_t(heading + 128);
  KR_TRY(kr::call(board, ctx, OFFSET_RETURN, Kr_04B65C));
  ctx->d[0] += rd32(board, rec + POS_X);
  ctx->d[1] += rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z) + 256;
  const uint16_t attr = rd16(board, rec + SPRITE_ATTR);
  kr::w(ctx->d[3]) = attr;
  ctx->a[0] = rd32(board, rec + FRAMES);
  const uint16_t counter = uint16_t(rd16(board, rec + ANIM) + 1);
  wr16(board, rec + ANIM, counter);
  uint16_t frame = rd16(board, ctx->a[0] + 2 * kr::sx16(counter));
  // A negative word ends the list: the count restarts and frame 0 is used without reading entry 0.
  if (int16_t(frame) < 0) {
    ctx->d[6] = 0;
    frame = 0;
    wr16(board, rec + ANIM, 0);
  } else {
    kr::w(ctx->d[6]) = frame;
  }
  ctx->d[3] = ctx->d[3] << 16 | ctx->d[3] >> 16;
  const uint16_t mode = rd16(board, rec + MODE);
  kr::w(ctx->d[3]) = mode;
  if (mode != 1) return -1;
  kr::w(ctx->d[6]) = uint16_t(96 * frame);
  // Adding 8 rounds to the nearest direction: heading 0x78 gives 0x80 >> 4 = 8, and 0xF8 wraps to
  // 0.
  kr::w(ctx->d[5]) = uint16_t((uint8_t(heading + 8) >> 4) & 15);
  ctx->d[3] = uint32_t(uint16_t(32 * frame)) << 16 | uint16_t((attr & 0xC0) + 0x12);
  ctx->a[0] = rd32(board, rec + BASE) + kr::sx16(uint16_t(ctx->d[6]));
  ctx->a[3] = rd32(board, rec + DRAW);
  if (ctx->a[3] != PROJECTED_DRAW) return -1;
  return Kr_029BD8(board, ctx);
}
