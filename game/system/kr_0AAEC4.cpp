// The star field's third state: the third colour block.
#include "game/system/kr_star_field.h"

int Kr_0AAEC4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  return colour_state(board, ctx, 0x0AADDA, 0x6704, STATE_4);
}
