// Player 1 collects an ordinary item.
#include "game/objects/kr_item_awards.h"
#include "native/kr_routines.h"

// Hands the whole award to the shared pay template, its terms fixed at compile time.
int Kr_0281A6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::awards;
  return pay<award{0, kr::player::SHOT_LEVEL, FULL_SHOT, kr::player::ITEM_CHAIN, true}>(board, ctx);
}
