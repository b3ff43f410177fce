// The frame of the trail puff at A2, by its kind and the frames it has left.
#include "game/enemies1/kr_spinner_trail.h"
#include "native/kr_routines.h"

int Kr_0419FA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::spinner;
  constexpr uint32_t SHORT_FRAME_WORDS = 0x41A1C, LONG_FRAME_WORDS = 0x41A2A;
  const uint32_t p = ctx->a[2];
  const uint32_t words = rd16(board, p + PUFF_STATE) == SHORT_PUFF ? SHORT_FRAME_WORDS : LONG_FRAME_WORDS;
  kr::w(ctx->d[5]) = rd16(board, words + 2 * kr::sx16(rd16(board, p + PUFF_FRAMES)));
  return kr::rts(ctx);
}
