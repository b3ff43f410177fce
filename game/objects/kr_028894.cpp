// The item carrier breaking up: its two halves drift apart as the spread
// eases toward its end, flashing on alternate frames, then it is freed.
#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/objects/kr_item_carrier.h"
#include "game/objects/kr_item_frame.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t LEFT_HALF = 0xC02F0, RIGHT_HALF = 0xC0320, FLASH = 0xC02EA;
constexpr uint32_t HALF_DRAW = 0x325E4, FLASH_DRAW = 0x326E4;
constexpr int16_t SPREAD_END = 256;

// A piece at the carrier's x moved by dx, zoomed by the spread.
template <uint32_t Draw>
void piece(q7mem_t *m, tvn_ctx_t *c, uint32_t o, int32_t dx, uint32_t definition) {
  c->d[0] = rd32(m, o + object::POS_X) + uint32_t(dx);
  c->d[1] = rd32(m, o + object::POS_Y);
  w(c->d[3]) = items::ITEM_COLOUR;
  c->a[0] = definition;
  push32(m, c, RETURN_UNREAD);
  flat::emit_flat<flat::C, Draw, flat::zoom::caller, flat::refused::keep_a1>(m, c);
}

}  // namespace

int Kr_028894(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::carrier;
  const uint32_t o = ctx->a[4];
  wr32(board, o + object::POS_Y, rd32(board, o + object::POS_Y) + rd32(board, o + object::VEL_Y));
  const int16_t spread = int16_t(rd16(board, o + SPREAD));
  const int16_t s = int16_t(spread + int16_t(int16_t(576 - spread) >> 5));
  if (s >= SPREAD_END) {
    wr16(board, o + object::TYPE, 0);
    return rts(ctx);
  }
  wr16(board, o + SPREAD, uint16_t(s));
  w(ctx->d[4]) = uint16_t(s);
  if (rd16(board, kr::FRAME_PARITY) != 0) {
    const uint16_t frame = uint16_t((rd16(board, o + ANIM) + 1) & 7);
    wr16(board, o + ANIM, frame);
    w(ctx->d[5]) = frame;
    piece<HALF_DRAW>(board, ctx, o, -32 * s, LEFT_HALF);
    piece<HALF_DRAW>(board, ctx, o, 32 * s, RIGHT_HALF);
  } else {
    piece<FLASH_DRAW>(board, ctx, o, 0, FLASH);
  }
  return rts(ctx);
}
