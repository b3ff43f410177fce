// The timed generator's start: its heading and the phase and side its gun
// flyers get, depending on the variant, then its first run.
#include "game/enemies1/kr_generators.h"
#include "native/kr_routines.h"

using namespace kr::generator;

int Kr_03F7D6(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + ANCHOR_Y, rd32(board, kr::camera::Y));
  const uint8_t variant = rd8(board, rec + VARIANT_BYTE);
  wr16(board, rec + HEADING, variant == 0 ? 0xC000 : 0x4000);
  wr16(board, rec + CHILD_PHASE, variant == 0 ? 0x8000 : 0);
  wr8(board, rec + CHILD_SIDE, variant == 0 ? 0xFF : 0);
  wr16(board, rec + COUNT, rd8(board, rec + COUNT_BYTE));
  wr16(board, rec + INTERVAL, rd8(board, rec + INTERVAL_BYTE));
  wr16(board, rec + VARIANT, variant);
  return Kr_03F832(board, ctx);
}
