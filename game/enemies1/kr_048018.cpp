// Draws the curved beam's chain: one sprite per segment, each a fixed step
// on from the last, turning by the beam's step. Segments outside the window
// are skipped, and a segment is drawn only while the sprite room left above
// the limit would still hold the whole chain.
#include "game/backgrounds/kr_composer.h"
#include "game/enemies1/kr_curved_beam.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::beam;

constexpr uint32_t CAMERA_X = 0x405698;
constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
constexpr uint32_t SEGMENT_SPRITES = 0x48190;  // 32 rows: control bits long, tile word address
constexpr int32_t SEGMENT_LENGTH = 56;
constexpr uint16_t SEGMENT_CONTROL = 0x34;

// A position divided by the depth into 16.16 screen pixels: a quotient that
// does not fit, or a zero divisor, leaves the position as it is.
uint32_t on_screen(uint32_t v, uint16_t d) {
  if (d != 0) {
    const int64_t q = int64_t(int32_t(v)) / int16_t(d);
    if (q >= -32768 && q <= 32767) v = uint32_t(q);
  }
  return v << 16;
}

}  // namespace

int Kr_048018(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + RUNNING, uint16_t((rd16(board, rec + FIRST_OFFSET) + rd16(board, rec + AIM)) & ANGLE_MASK));
  const uint16_t d = rd16(board, rec + DIVISOR);
  wr32(board, rec + POINT_X, on_screen(rd32(board, rec + object::POS_X) - rd32(board, CAMERA_X), d));
  wr32(board, rec + POINT_Y, on_screen(rd32(board, rec + object::POS_Y), d));
  const uint16_t e = rd16(board, rec + SEGMENTS);
  const uint32_t room = rd32(board, SPRITE_LIST_LIMIT) + 16u * e;

  uint32_t out = ctx->a[0];
  for (uint32_t k = 0; k < e; k++) {
    const uint16_t angle = rd16(board, rec + RUNNING);
    const uint32_t a10 = uint16_t(angle * 4 + 32) >> 6;
    ctx->d[0] = a10;
    KR_TRY(call(board, ctx, 0x48074, Kr_00A3F6));
    const int32_t s = int32_t(ctx->d[0]);
    ctx->d[0] = a10;
    KR_TRY(call(board, ctx, 0x48086, Kr_00A454));
    const int32_t co = int32_t(ctx->d[0]);

    const uint32_t px = rd32(board, rec + POINT_X), py = rd32(board, rec + POINT_Y);
    const uint32_t dx = uint32_t(SEGMENT_LENGTH * co), dy = uint32_t(SEGMENT_LENGTH * s);
    const uint16_t mx = uint16_t((px + uint32_t(int32_t(dx) >> 1)) >> 16);
    const uint16_t my = uint16_t((py + uint32_t(int32_t(dy) >> 1)) >> 16);
    wr32(board, rec + POINT_X, px + dx);
    wr32(board, rec + POINT_Y, py + dy);

    if (uint16_t(mx + 120) <= 240 && uint16_t(my + 168) <= 336 && room < out) {
      const uint32_t row = SEGMENT_SPRITES + 8u * (((angle + 256u) >> 9) & 31);
      out -= ENTRY_SIZE;
      wr16(board, out + 8, uint16_t(rd32(board, row) | SEGMENT_CONTROL));
      wr16(board, out + 6, uint16_t((mx - 8) & 0xFFF));
      wr16(board, out + 4, uint16_t((my - 8) & 0xFFF));
      wr16(board, out + 2, 0);
      wr16(board, out, rd16(board, rd32(board, row + 4)));
    }
    wr16(board, rec + RUNNING, uint16_t((angle + rd16(board, rec + STEP)) & ANGLE_MASK));
  }
  ctx->a[0] = out;
  return rts(ctx);
}
