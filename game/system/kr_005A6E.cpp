// Requests music piece D0.w (1 to 14): the piece recorded as requested and
// playing, its code passed to the request gate. A request the gate lets
// through is left to the interpreter; one it drops ends here.
#include "game/system/kr_music.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t GATE_RETURN = 0x005A8C;

}  // namespace

int Kr_005A6E(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t piece = uint16_t(ctx->d[0]);
  if (uint16_t(piece - 1) >= music::PIECES) return rts(ctx);
  wr16(board, music::REQUESTED, piece);
  wr16(board, music::PLAYING, piece);
  ctx->a[0] = music::code_at(piece);
  if (sound::gate_passes(board)) return -1;
  push16(board, ctx, rd16(board, ctx->a[0]));
  push32(board, ctx, GATE_RETURN);
  rts(ctx);
  ctx->a[7] += 2;
  return rts(ctx);
}
