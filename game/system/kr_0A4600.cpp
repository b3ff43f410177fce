// The name-entry screen's palette: nine blocks of colours.
#include "game/system/kr_ranking.h"

namespace {
using kr::ranking::block;
// 0x444, 0x484 and 0x4C4 also lead the blocks Kr_0A46B6 queues for the letter flicker, so a change
// to one here must be matched there.
constexpr block BLOCKS[] = {{0x444, 0x0A4D08}, {0x484, 0x0A4D26}, {0x4C4, 0x0A4D62}, {0x5C4, 0x0A4E16}, {0x604, 0x0A4E34},
                            {0x644, 0x0A4E70}, {0x684, 0x0A4E8E}, {0x6C4, 0x0A4DDA}, {0x704, 0x0A4DF8}};
}  // namespace

int Kr_0A4600(q7mem_t *board, tvn_ctx_t *ctx) {
  for (const block &k : BLOCKS) KR_TRY(kr::ranking::queue_block(board, ctx, k));
  return kr::rts(ctx);
}
