// Player 1 collects the laser item: its award (the laser level is raised
// by the caller).
#include "game/objects/kr_item_awards.h"
#include "native/kr_routines.h"

int Kr_02825C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::awards;
  return pay<award{0, kr::player::LASER_LEVEL, FULL_LASER, kr::player::LASER_ITEM_CHAIN, false}>(board, ctx);
}
