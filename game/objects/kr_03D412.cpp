// One marker frame: drawn where its anchor is, flat on the player plane or
// projected by depth; four frames a quarter turn of the sprite set apart,
// two display frames each, then the record is freed.
#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/backgrounds/kr_sprite_request.h"
#include "game/objects/kr_markers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t FRAME_STEP = 32, LAST_FRAME_END = 128;

// Straight onto flat list H, as the emitters do, but with no refusal of
// depth: a full list only moves the sprite off screen.
void append_flat(q7mem_t *m, tvn_ctx_t *c) {
  constexpr flat::list H = flat::H;
  const uint32_t p = rd32(m, H.header);
  if (p >= H.end) {
    w(c->d[0]) = flat::OFF_SCREEN;
    w(c->d[1]) = flat::OFF_SCREEN;
    return;
  }
  wr16(m, H.header + 4, uint16_t(rd16(m, H.header + 4) + 1));
  flat::camera_relative(m, c);
  store_sprite_request(m, c, p, uint16_t(c->d[4]), draw::TABLE_ZOOMED_FRAME);
  wr32(m, H.header, p + REQUEST_SIZE);
}

}  // namespace

int Kr_03D412(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::markers;
  const uint32_t rec = ctx->a[4];
  const uint32_t anchor = rd32(board, rec + ANCHOR);
  ctx->d[0] = rd32(board, anchor) + rd32(board, rec + object::POS_X);
  ctx->d[1] = rd32(board, anchor + 4) + rd32(board, rec + object::POS_Y);
  const uint32_t z = rd32(board, anchor + 8);
  w(ctx->d[3]) = rd16(board, rec + object::SPRITE_ATTR);
  w(ctx->d[4]) = rd16(board, rec + object::CLASS_WORD);
  w(ctx->d[5]) = rd16(board, rec + FRAME);
  ctx->a[0] = rd32(board, rec + FRAME_SET);
  if ((z & ~0xFFu) == 0) {
    append_flat(board, ctx);
  } else {
    ctx->d[2] = (z & ~0xFFu) + 256;
    KR_TRY(call(board, ctx, 0x3D444, Kr_02A04E));
  }
  const uint8_t parity = uint8_t(~rd8(board, rec + PARITY));
  wr8(board, rec + PARITY, parity);
  if (parity == 0) {
    const uint16_t frame = uint16_t(rd16(board, rec + FRAME) + FRAME_STEP);
    wr16(board, rec + FRAME, frame);
    if (int16_t(frame) >= int16_t(LAST_FRAME_END)) wr16(board, rec + object::TYPE, 0);
  }
  return rts(ctx);
}
