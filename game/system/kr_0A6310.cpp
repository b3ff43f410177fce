// The presentation screen's set-up: the trailing items spread out from
// item 0 along its way to the goal point, the word and digit printed, the
// tables of the digit, the items' ages and the items' palette blocks.
#include "game/system/kr_palette.h"
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::presentation;

constexpr uint32_t TEXTS = 0x0A7530, COLOUR_TABLES = 0x0A6C86;  // ROM: longs by digit - 1
constexpr uint32_t FIRST_TEXT_CELL = 0x61C10E;
constexpr uint16_t AGES[] = {220, 260, 300, 340};
constexpr int32_t FRAMES_TO_GOAL = 22;

// Items 1 to 3 on the line from the goal through item 0, 4k steps beyond it;
// the step (a 22nd of item 0's distance to the goal) into A2 - step.
int32_t spread(q7mem_t *m, tvn_ctx_t *c, uint32_t item::*axis, uint32_t goal, uint32_t step) {
  const uint32_t first = rd32(m, local(c, ITEMS[0].*axis));
  for (int k = 1; k < 4; k++) wr32(m, local(c, ITEMS[k].*axis), first);
  const int32_t d = (int32_t(first) - int32_t(goal)) / FRAMES_TO_GOAL;
  wr32(m, local(c, step), uint32_t(d));
  for (int k = 1; k < 4; k++) {
    const uint32_t at = local(c, ITEMS[k].*axis);
    wr32(m, at, rd32(m, at) + uint32_t(4 * k * d));
  }
  return d;
}

}  // namespace

int Kr_0A6310(q7mem_t *board, tvn_ctx_t *ctx) {
  spread(board, ctx, &item::x, ITEM_GOAL_X, STEP_X);
  const int32_t g = spread(board, ctx, &item::y, ITEM_GOAL_Y, STEP_Y);
  ctx->d[0] = uint32_t(8 * g);
  w(ctx->d[6]) = digit(board, ctx);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0A6764));
  w(ctx->d[6]) = uint16_t(ctx->d[6] - 1);
  wr32(board, local(ctx, TEXT_ENTRY), by_digit(board, ctx, TEXTS));
  wr32(board, local(ctx, TEXT_CELL), FIRST_TEXT_CELL);
  wr16(board, local(ctx, ZERO_WORD), 0);
  for (int k = 0; k < 4; k++) wr16(board, local(ctx, ITEMS[k].age), AGES[k]);
  wr32(board, local(ctx, ITEM_COLOURS), by_digit(board, ctx, COLOUR_TABLES));
  constexpr uint32_t COLOURS = 0x0A6C2A;
  static constexpr pal::block BLOCKS[] = {{0x4904, COLOURS}, {0x4A04, COLOURS}, {0x4A84, COLOURS}, {0x4B04, COLOURS}};
  KR_TRY(pal::queue_blocks(board, ctx, Kr_002C50, BLOCKS, RETURN_UNREAD));
  return rts(ctx);
}
