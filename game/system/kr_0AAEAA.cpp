// The star field's second state: the second colour block.
#include "game/system/kr_star_field.h"

int Kr_0AAEAA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  return colour_state(board, ctx, 0x0AADD0, 0x6684, STATE_3);
}
