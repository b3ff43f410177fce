// Stops the music piece playing, and forgets it as requested too.
#include "game/system/kr_music.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t STOP_RETURN = 0x005AAE;

}  // namespace

int Kr_005A90(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t piece = rd16(board, music::PLAYING);
  w(ctx->d[0]) = piece;
  if (piece == 0) return rts(ctx);
  wr16(board, music::REQUESTED, 0);
  wr16(board, music::PLAYING, 0);
  if (piece <= music::PIECES) {
    push16(board, ctx, rd16(board, music::code_at(piece)));
    KR_TRY(call(board, ctx, STOP_RETURN, Kr_0B57D2));
    ctx->a[7] += 2;
  }
  return rts(ctx);
}
