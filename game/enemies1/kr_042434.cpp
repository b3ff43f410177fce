// The falling projectile's launch flash: seven frames at the launch point,
// which follows the parent when the spawner linked one.
#include "game/enemies1/kr_falling_projectile.h"
#include "native/kr_routines.h"

int Kr_042434(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::projectile;
  const uint32_t rec = ctx->a[4];
  // ANCHOR doubles as the end mark: once it holds 0xFFFFFFFF it reads as negative and no flash is
  // drawn, while the 0 stored at an unlinked start passes.
  if (int32_t(rd32(board, rec + ANCHOR)) < 0) return rts(ctx);
  ctx->d[0] = rd32(board, rec + FLASH_X);
  ctx->d[1] = rd32(board, rec + FLASH_Y);
  // In the long form FLASH_X and FLASH_Y are offsets from the parent's current position; otherwise
  // they are the fixed launch point.
  if (rd8(board, rec + children::LONG_FORM)) {
    const uint32_t parent = rd32(board, rec + ANCHOR);
    ctx->d[0] += rd32(board, parent + POS_X);
    ctx->d[1] += rd32(board, parent + POS_Y);
  }
  ctx->d[3] = COLOUR;
  const uint16_t f = rd16(board, rec + FLASH_FRAME);
  w(ctx->d[5]) = rd16(board, FLASH_FRAMES + 2u * f);
  ctx->a[0] = rd32(board, FLASH_SETS + 4 * variant(board, rec));
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02D184));
  const uint16_t next = uint16_t(rd16(board, rec + FLASH_FRAME) + 1);
  wr16(board, rec + FLASH_FRAME, next);
  // Indices 0 to FLASH_LENGTH - 1 are drawn before this overwrites the parent link.
  if (next == FLASH_LENGTH) wr32(board, rec + ANCHOR, 0xFFFFFFFF);
  return rts(ctx);
}
