// The falling projectile's start: removed at once when nobody plays or it
// starts outside the band around the camera, else set up to fall at its
// spawn speed, and its first flight frame.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_falling_projectile.h"
#include "native/kr_routines.h"

int Kr_0422AE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::projectile;
  const uint32_t rec = ctx->a[4];
  const uint32_t x = rd32(board, rec + POS_X), y = rd32(board, rec + POS_Y);
  if (!children::anyone_in_play(board) || x + 0x8000 - rd32(board, camera::X) > 0x10000 ||
      y + 0xA000 > 0x14000) {
    wr16(board, rec + TYPE, 0);
    return rts(ctx);
  }
  wr16(board, rec + SPRITE_ATTR, COLOUR);
  wr32(board, rec + HIT_HALF_W, 2048);
  wr32(board, rec + HIT_HALF_H, 2048);
  wr16(board, rec + HIT_POINTS, 0xFFFF);
  wr32(board, rec + POS_Z, 0);
  wr32(board, rec + VEL_X, 0);
  wr32(board, rec + VEL_Y, uint32_t(-16 * int32_t(rd8(board, rec + SPEED))));
  wr32(board, rec + VEL_Z, 0);
  wr16(board, rec + ZOOM, FIRST_ZOOM);
  wr16(board, rec + FRAME, 0);
  wr16(board, rec + FLASH_FRAME, 0);
  wr32(board, rec + SPRITE, rd32(board, SPRITES + 4 * variant(board, rec)));
  if (rd8(board, rec + children::LONG_FORM) == 0) {
    wr32(board, rec + FLASH_X, x);
    wr32(board, rec + FLASH_Y, y);
    wr32(board, rec + ANCHOR, 0);
  }
  wr8(board, LAUNCH_FLAG, 0xFF);
  wr32(board, rec + STATE_ROUTINE, FLIGHT);
  return Kr_042362(board, ctx);
}
