// The two-sprite muzzle flash of a shooter, run by a 4-byte record in the
// shooter: list choice, countdown (bit 7 set: inactive), frame counter 0..9. The
// first sprite's frame follows the countdown, flickering between two frames
// while it is high; the second cycles with the counter.
#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t LIST = 0, COUNTDOWN = 1, FRAME = 2;
constexpr uint32_t SPRITES = 0x49F1A, FRAME_WORDS = 0x49F26;  // by variant D7, by countdown
constexpr uint32_t SECOND_SPRITE = 0xC0BF6;
constexpr uint8_t STEADY_BELOW = 18;
constexpr uint16_t LAST_FRAME = 9;

}  // namespace

int Kr_049E88(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t flash = ctx->a[3];
  if (rd8(board, flash + COUNTDOWN) & 0x80) return rts(ctx);
  if (rd8(board, kr::PLAYERS_IN_PLAY) == 0 || rd16(board, kr::ENEMY_SHOT_CANCEL) != 0) {
    wr16(board, flash + COUNTDOWN, 0xFFFF);
    return rts(ctx);
  }
  const uint8_t e = uint8_t(rd8(board, flash + COUNTDOWN) - 1);
  wr8(board, flash + COUNTDOWN, e);
  if (e & 0x80) return rts(ctx);

  const uint8_t f = e < STEADY_BELOW ? e : uint8_t((e & 1) | STEADY_BELOW);
  const tvn_native_fn emit = rd8(board, flash + LIST) ? Kr_02DD84 : Kr_02D184;
  movem_push<4>(board, ctx, 7, D(0) | D(1));
  ctx->a[0] = rd32(board, SPRITES + 4 * sx16(ctx->d[7]));
  w(ctx->d[5]) = rd16(board, FRAME_WORDS + 2u * f);
  ctx->d[3] = shots::SHOT_COLOUR;
  KR_TRY(call(board, ctx, RETURN_UNREAD, emit));

  uint16_t frame = uint16_t(rd16(board, flash + FRAME) + 1);
  if (frame > LAST_FRAME) frame = 0;
  wr16(board, flash + FRAME, frame);
  movem_pop<4>(board, ctx, 7, D(0) | D(1));
  ctx->a[0] = SECOND_SPRITE;
  w(ctx->d[5]) = uint16_t(frame >> 1);
  ctx->d[3] = shots::SHOT_COLOUR;
  return emit(board, ctx);
}
