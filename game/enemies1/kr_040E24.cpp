// The ground carrier's start: high above the screen, deep in the scenery,
// with its releases by difficulty; then the approach's first frame.
#include "game/enemies1/kr_ground_carrier.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

int Kr_040E24(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::carrier;
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + RELEASED, 0);
  wr8(board, rec + ALTERNATIVE, 0);
  wr16(board, rec + RELEASES_LEFT, uint16_t((rd16(board, DIFFICULTY_LEVEL) >> 2) + 5));
  wr16(board, rec + HIT_POINTS, 223);
  wr16(board, rec + VARIANT, rd16(board, RNG_STATE + 2) & 7);
  wr32(board, rec + VEL_Y, 352);
  wr16(board, rec + RELEASE_TIMER, 18);
  wr32(board, rec + POS_Y, uint32_t(-0x38000));
  wr32(board, rec + POS_Z, 0x2FF00);
  wr16(board, rec + SPRITE_ATTR, 25);
  wr8(board, rec + HATCH_OPEN, 0);
  wr16(board, rec + HIT_FLASH, 0xFFFF);
  wr32(board, rec + HIT_HALF_W, 0x2000);
  wr32(board, rec + HIT_HALF_H, 0x6000);
  wr8(board, rec + BEEN_ON_SCREEN, 0);
  wr16(board, rec + CLEARED, 0);
  wr32(board, rec + STATE_ROUTINE, APPROACH);
  return Kr_040EA2(board, ctx);
}
