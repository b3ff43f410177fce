// The body in its direction and, when shown, the two side pieces beside the
// outer parts.
#include "game/enemies2/kr_scripted_object.h"

using namespace kr;
using namespace kr::scripted_object;

namespace {

// Queues the body and then the two side pieces as up to three requests to Kr_047E32, each with its
// position in D0 to D2, SPRITE_ATTR in D3, a direction in D5 and its own animation state at A3.
// Negative hit points end the call before the first request, while zero still passes. The last
// request is a tail call, so its result becomes this routine's result.
inline constexpr uint16_t BODY_RADIUS_ROW = 34;
inline constexpr int32_t SIDE_X = 3584, SIDE_Y = 8192;

uint32_t depth(q7mem_t *m, uint32_t rec, uint32_t ahead) {
  const uint32_t z = rd32(m, rec + object::POS_Z);
  return z == 0 ? 0 : z + ahead;  // on the plane every piece stays at depth 0
}

}  // namespace

int Kr_0737D0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace object;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + HIT_POINTS)) < 0) return rts(ctx);

  const uint8_t dir = rd8(board, BODY_DIRECTIONS + sx16(rd16(board, rec + BODY_DIRECTION)));
  ctx->d[0] = dir;
  b(ctx->d[5]) = dir;
  w(ctx->d[1]) = BODY_RADIUS_ROW;
  // Leaves the offset for this direction in D0 and D1, so the position is added to them
  // afterwards, not loaded over them.
  ground_vehicle::direction_offset(board, ctx, 0x0737EC);
  ctx->d[0] += rd32(board, rec + POS_X);
  ctx->d[1] += rd32(board, rec + POS_Y);
  ctx->d[2] = depth(board, rec, 512);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  ctx->a[3] = rec + BODY_ANIM;
  KR_TRY(call(board, ctx, 0x07380E, Kr_047E32));
  if (rd8(board, rec + SIDE_PIECES_ON) == 0) return rts(ctx);

  const uint8_t near = rd8(board, rec + DEPTH_BYTE);
  // Held at 255 so that it still fits a byte: 159 gives 255, but 160 would give 256. D7 keeps the
  // value across the left piece's call, and D4 is reloaded from it for the right piece.
  ctx->d[4] = near >= 160 ? 255 : near + 96u;
  w(ctx->d[7]) = uint16_t(ctx->d[4]);
  ctx->d[2] = depth(board, rec, 1024);
  const uint32_t left = rec + part_at(9), right = rec + part_at(10);
  ctx->d[0] = rd32(board, left) - uint32_t(SIDE_X);
  ctx->d[1] = rd32(board, left + 4) - uint32_t(SIDE_Y);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  ctx->d[5] = 112;
  ctx->a[3] = rec + LEFT_ANIM;
  KR_TRY(call(board, ctx, 0x073858, Kr_047E32));

  w(ctx->d[4]) = uint16_t(ctx->d[7]);
  ctx->d[2] = depth(board, rec, 1024);
  ctx->d[0] = rd32(board, right) + uint32_t(SIDE_X);
  ctx->d[1] = rd32(board, right + 4) - uint32_t(SIDE_Y);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  ctx->d[5] = 16;
  ctx->a[3] = rec + RIGHT_ANIM;
  return Kr_047E32(board, ctx);
}
