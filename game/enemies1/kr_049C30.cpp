// The shot of type 9: made at a world position, it flies along the
// caller's direction.
#include "game/enemies1/kr_shot_spawners.h"
#include "native/kr_routines.h"

namespace {
constexpr uint16_t TYPE = 9;
constexpr uint32_t ORIGIN = 96, FROM_ORIGIN_X = 100;  // y at +104
constexpr uint16_t SPEED = 0x1000;
}  // namespace

int Kr_049C30(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::shots;
  if (!may_spawn(board)) return no_shot(ctx);
  if (!claim_shot(board, ctx, 0x49C44, TYPE)) return no_shot(ctx);
  keep_origin(board, ctx, ORIGIN, FROM_ORIGIN_X);
  b(ctx->d[0]) = uint8_t(ctx->d[5]);
  w(ctx->d[1]) = SPEED;
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_04B638));
  set_velocity(board, ctx);
  KR_TRY(spawn_sound(board, ctx, 34));
  ctx->d[0] = 0xFFFFFFFF;
  return rts(ctx);
}
