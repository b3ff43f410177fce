// An aimed shot of the scripted multi-part object toward a target point,
// its speed rising with the difficulty.
#include "game/enemies2/kr_scripted_object.h"
#include "game/system/kr_game_globals.h"

using namespace kr;
using namespace kr::scripted_object;

namespace {

// Builds a projectile only while a player is in play and shots are not being cancelled, and gives
// up quietly if the pool has no record. Kr_04B638 turns the angle byte from D5 and the speed into
// the velocity stored at the end.
inline constexpr uint16_t SHOT_SPEED = 704;

}  // namespace

int Kr_074C7A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace object;
  if (rd8(board, PLAYERS_IN_PLAY) == 0 || rd8(board, ENEMY_SHOT_CANCEL) != 0) return rts(ctx);
  ctx->d[3] = SHOT_TYPE;
  pools::allocate_call(board, ctx, 0x074C92, pools::PROJECTILES);
  const uint32_t shot = ctx->a[1];
  if (shot == 0) return rts(ctx);

  wr32(board, shot + 112, ctx->a[0]);
  // D0 and D1 become offsets from the coordinate pair at A0, whose address the shot also keeps.
  ctx->d[0] -= rd32(board, ctx->a[0]);
  ctx->d[1] -= rd32(board, ctx->a[0] + 4);
  ctx->a[0] += 4;
  wr32(board, shot + 116, ctx->d[0]);
  wr32(board, shot + 120, ctx->d[1]);
  wr16(board, shot + HEADING, 0);
  wr8(board, shot + HEADING, uint8_t(ctx->d[5]));
  b(ctx->d[0]) = uint8_t(ctx->d[5]);
  // Two units of speed per difficulty level: level 8 gives 704 + 16 = 720.
  w(ctx->d[1]) = uint16_t(rd16(board, DIFFICULTY_LEVEL) * 2 + SHOT_SPEED);
  wr16(board, shot + 104, uint16_t(ctx->d[1]));
  KR_TRY(call(board, ctx, 0x074CC2, Kr_04B638));
  wr32(board, shot + VEL_X, ctx->d[0]);
  wr32(board, shot + VEL_Y, ctx->d[1]);
  return rts(ctx);
}
