// Set-up of a ground object by its variant: its row of sprite, colour and
// request routine, its place on the layer, then its first frame, drawn with
// the request routine its row names.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09A6EE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::zoomed_ground;
  const uint32_t rec = ctx->a[4];
  const uint8_t v = rd8(board, rec + VARIANT);
  // Variants 0 and 1 tell the stage where they lie.
  if (v < 2) wr32(board, SCRATCH[v] + 4u * rd8(board, rec + SLOT_INDEX), rd32(board, rec + GROUND_Y));

  const uint32_t row = ROWS + ROW_SIZE * v;
  wr16(board, rec + SPRITE_ATTR, rd16(board, row));
  wr32(board, rec + GROUND_SPRITE, rd32(board, row + 2));
  wr32(board, rec + GROUND_REQUEST, rd32(board, row + 6));
  wr32(board, rec + ROW_LAST, rd32(board, row + 10));
  wr16(board, rec + HIT_POINTS, 0);
  wr32(board, rec + VEL_X, 0);
  wr32(board, rec + VEL_Y, 0);
  wr32(board, rec + VEL_Z, 0);
  wr16(board, rec + SCREEN_X, 0);
  wr16(board, rec + SCREEN_Y, FIRST_SCREEN_Y);
  if ((v >> 1) == 3) return -1;

  place_on_layer(board, ctx, rec, 0x09A76C);
  if ((v >> 1) == 1) {
    wr16(board, rec + GROUND_TIMER, uint16_t(HATCH_CLOSED));
    wr32(board, rec + STATE_ROUTINE, HATCH);
  } else {
    wr32(board, rec + STATE_ROUTINE, PLAIN);
  }

  KR_TRY(call(board, ctx, 0x09A790, Kr_030798));
  if (uint16_t(ctx->d[1]) != 0) return -1;
  const tvn_native_fn request = request_of(rd32(board, rec + GROUND_REQUEST));
  if (!request) return -1;
  KR_TRY(draw(board, ctx, rec, request, 0x09A7B4));
  if (int16_t(ctx->d[1]) < -183) return release_and_free(board, ctx, rec);
  return lock_on(board, ctx, 3);
}
