// The rising enemy waiting on the ground layer: once near the top half and
// close to its target player it starts to climb (with its start sound,
// which only the interpreter requests); meanwhile it is drawn on the layer
// and can be locked on.
#include "game/enemies2/kr_rising_enemy.h"
#include "game/objects/kr_nearer_player.h"
#include "game/system/kr_sound.h"

int Kr_09AD60(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rising_enemy;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + SCREEN_Y)) <= 111) {
    ctx->d[0] = sx16(rd16(board, rec + SCREEN_X));
    ctx->d[1] = sx16(rd16(board, rec + SCREEN_Y));
    KR_TRY(target::nearer_on_screen(board, ctx));
    ctx->d[0] = sx16(rd16(board, rec + SCREEN_X));
    ctx->d[1] = sx16(rd16(board, rec + SCREEN_Y));
    ctx->d[2] = sx16(rd16(board, ctx->a[1] + SCREEN_X));
    ctx->d[3] = sx16(rd16(board, ctx->a[1] + SCREEN_Y));
    KR_TRY(call(board, ctx, 0x09AD80, Kr_00B7D2));
    if (uint16_t(ctx->d[1]) < 176) {
      if (sound::gate_allows(board)) return -1;
      push16(board, ctx, START_SOUND);
      push32(board, ctx, 0x09ADFA);
      ctx->a[7] += 6;
      wr32(board, rec + FRAME_SPEED, 0xC000);
      wr32(board, rec + VEL_X, int32_t(rd32(board, rec + POS_X)) >= 0 ? uint32_t(-736) : 736u);
      wr32(board, rec + STATE_ROUTINE, CLIMBING);
      return rts(ctx);
    }
  }

  KR_TRY(laser_damage(board, ctx, 0x09AD8E));
  zoomed_ground::follow_ground(board, rec);
  ctx->d[0] = sx16(rd16(board, rec + LAYER_X));
  ctx->d[1] = sx16(rd16(board, rec + LAYER_Y));
  w(ctx->d[4]) = rd16(board, rec + ZOOM_WORD);
  ctx->d[5] = 0;
  ctx->a[0] = SPRITES;
  KR_TRY(call(board, ctx, 0x09ADD4, Kr_02AA14));
  zoomed_ground::keep_screen(board, ctx, rec);
  if (int16_t(ctx->d[1]) < TOP_LIMIT) return zoomed_ground::release_and_free(board, ctx, rec);
  w(ctx->d[4]) = rd16(board, rec + ZOOM_WORD);
  w(ctx->d[2]) = 4;
  return Kr_03058A(board, ctx);
}
