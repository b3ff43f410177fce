// The rising enemy's variant that starts at the players' plane.
#include "game/enemies2/kr_rising_enemy.h"

int Kr_09AEA2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rising_enemy;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + POS_Y, 51200);
  wr32(board, rec + FRAME_SPEED, 8192);
  wr16(board, rec + SPRITE_ATTR, PLANE_ATTR);
  wr32(board, rec + POS_Z, 0);
  wr32(board, rec + STATE_ROUTINE, AT_PLANE_STATE);
  return Kr_09AEC4(board, ctx);
}
