// A marker's start: its sprite set, colour, zoom and start frame from the
// spawner's bytes, then its first frame.
#include "game/objects/kr_markers.h"
#include "native/kr_routines.h"

int Kr_03D3C4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::markers;
  const uint32_t rec = ctx->a[4], spawn = rec + object::SPAWN_PARAM;
  wr8(board, rec + PARITY, 0);
  wr32(board, rec + FRAME_SET, rd8(board, spawn) ? 0xC566E : 0xC596E);
  wr16(board, rec + object::SPRITE_ATTR, uint16_t((rd8(board, spawn + 1) & 0xC0) | 0x12));
  wr16(board, rec + object::CLASS_WORD, rd8(board, spawn + 2));
  wr16(board, rec + FRAME, uint16_t((rd8(board, spawn + 3) + 4) >> 3 & 31));
  wr32(board, rec + object::STATE_ROUTINE, STEP);
  return Kr_03D412(board, ctx);
}
