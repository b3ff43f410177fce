// One marker, D1.w screen units from the current object, half a turn from
// the direction in D0.
#include "game/objects/kr_angles.h"
#include "game/objects/kr_markers.h"
#include "native/kr_routines.h"

// Fills in one marker from the caller's registers, turning a distance and an angle into its X and
// Y offset; when place fails, it returns before any field is written here.
int Kr_03D370(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::markers;
  if (!place(board, ctx, 0x3D378)) return rts(ctx);
  const uint32_t rec = ctx->a[1];
  wr8(board, rec + object::SPAWN_PARAM, uint8_t(ctx->d[2] >> 16));
  wr8(board, rec + object::SPAWN_PARAM + 1, rd8(board, ctx->a[4] + object::SPRITE_ATTR + 1));
  wr8(board, rec + object::SPAWN_PARAM + 2, uint8_t(ctx->d[2]));
  wr8(board, rec + object::SPAWN_PARAM + 3, uint8_t(ctx->d[0]));
  // Of 256 steps, 128 is half a turn: 0x20 becomes 0xA0, while SPAWN_PARAM + 3 keeps 0x20.
  const uint8_t a = uint8_t(ctx->d[0] - 128);
  w(ctx->d[0]) = a;
  const int32_t r = int16_t(ctx->d[1]);
  wr32(board, rec + object::POS_X, uint32_t((angles::cosine(board, a) * r) >> 6));
  wr32(board, rec + object::POS_Y, uint32_t((angles::sine(board, a) * r) >> 6));
  return rts(ctx);
}
