// The curved beam each frame: it follows the ground scroll, aims at its
// target and bends its chain the more the nearer the target is, then queues
// itself among the depth-sorted sprites.
#include "game/enemies1/kr_curved_beam.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t GROUND_SCROLL_DY = 0x4056B4;
}

int Kr_047F9C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::beam;
  const uint32_t rec = ctx->a[4];
  const uint32_t y = rd32(board, rec + object::POS_Y) + rd32(board, GROUND_SCROLL_DY);
  wr32(board, rec + object::POS_Y, y);

  const uint32_t target = rd32(board, rec + TARGET);
  ctx->d[0] = rd32(board, target) - rd32(board, rec + object::POS_X);
  ctx->d[1] = rd32(board, target + 4) - y;
  KR_TRY(call(board, ctx, 0x47FBC, Kr_04BE18));
  wr16(board, rec + AIM, uint16_t(ctx->d[0]));
  wr32(board, rec + DISTANCE, ctx->d[1]);

  // The nearer the target, the larger the ratio and the first segment's
  // offset; the rest of the total turn is shared out between the segments.
  ctx->d[0] = ctx->d[1];
  ctx->d[1] = rd32(board, rec + LENGTH);
  KR_TRY(call(board, ctx, 0x47FD0, Kr_048290));
  const uint16_t offset = uint16_t(uint32_t(rd16(board, rec + BEND)) * uint16_t(ctx->d[0]) * 2 >> 16);
  wr16(board, rec + FIRST_OFFSET, offset);
  uint32_t step = rd32(board, rec + TOTAL_TURN) - sx16(uint16_t(2 * offset));
  const uint16_t e = rd16(board, rec + SEGMENTS);
  if (e != 1 && step / uint16_t(e - 1) <= 0xFFFF) step /= uint16_t(e - 1);
  wr16(board, rec + STEP, uint16_t((step - 8192) & ANGLE_MASK));
  if (rd16(board, rec + MIRRORED) != 0) {
    wr16(board, rec + FIRST_OFFSET, uint16_t(-rd16(board, rec + FIRST_OFFSET)));
    wr16(board, rec + STEP, uint16_t(-rd16(board, rec + STEP)));
  }

  w(ctx->d[0]) = rd16(board, rec + DIVISOR);
  w(ctx->d[1]) = rd16(board, rec + STEP);
  ctx->a[0] = DRAW;
  return Kr_02941E(board, ctx);
}
