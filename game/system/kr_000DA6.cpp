// Video control registers from their work-RAM shadows: the display offsets
// and the four playfields' scroll, each added to a ROM base word. With the
// screen flipped the bases come from a second table and the scroll longs
// are negated first.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SCREEN_FLIP = 0x4022AF;
constexpr uint32_t VIDEO_REGS = 0x660000;
constexpr uint32_t BASES = 0x000D76;
constexpr uint32_t FLIPPED_BASES = 0x000D8A;
// Two offset words, then x and y per playfield; the flipped table follows.
static_assert(FLIPPED_BASES - BASES == 2 * (2 + 2 * 4));

// display_offset: subtracted from the first two base words.
constexpr uint32_t DISPLAY_OFFSET_Y = 0x4000CA;
constexpr uint32_t DISPLAY_OFFSET_X = 0x4000C8;
// layer_scroll: layer_y_off and layer_x_off of playfield n at + 8n.
constexpr uint32_t LAYER_Y_OFF = 0x4000A8;
constexpr uint32_t LAYER_X_OFF = 0x4000AC;
constexpr unsigned PLAYFIELDS = 4;

constexpr uint32_t X_SHIFT = 10, Y_SHIFT = 9;
constexpr uint16_t X_INVERT = 0x3F;

}  // namespace

int Kr_000DA6(q7mem_t *board, tvn_ctx_t *ctx) {
  const bool flipped = rd8(board, SCREEN_FLIP) != 0;
  // The scroll longs as the registers take them: negated on a flipped screen.
  auto scroll = [&](uint32_t addr) { return flipped ? 0u - rd32(board, addr) : rd32(board, addr); };
  ctx->a[1] = flipped ? FLIPPED_BASES : BASES;
  ctx->a[0] = VIDEO_REGS;
  ctx->d[4] = X_SHIFT;
  ctx->d[5] = Y_SHIFT;
  auto base = [&] {
    uint16_t v = rd16(board, ctx->a[1]);
    ctx->a[1] += 2;
    return v;
  };

  w(ctx->d[0]) = uint16_t(base() - rd16(board, DISPLAY_OFFSET_Y));
  wr16(board, VIDEO_REGS + 0x18, uint16_t(ctx->d[0]));
  w(ctx->d[0]) = uint16_t(base() - rd16(board, DISPLAY_OFFSET_X));
  wr16(board, VIDEO_REGS + 0x1A, uint16_t(ctx->d[0]));
  for (uint32_t n = 0; n < PLAYFIELDS; n++) {
    ctx->d[0] = scroll(LAYER_X_OFF + 8 * n) >> X_SHIFT;
    w(ctx->d[0]) = uint16_t((ctx->d[0] ^ X_INVERT) + base());
    wr16(board, VIDEO_REGS + 2 * n, uint16_t(ctx->d[0]));
    ctx->d[0] = scroll(LAYER_Y_OFF + 8 * n) >> Y_SHIFT;
    w(ctx->d[0]) = uint16_t(ctx->d[0] + base());
    wr16(board, VIDEO_REGS + 8 + 2 * n, uint16_t(ctx->d[0]));
  }
  return rts(ctx);
}
