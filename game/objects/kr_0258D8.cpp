// Whether a point (an enemy bullet) hits a player: the first targetable
// player whose point_box holds it is marked in its hit_flag.
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

bool point_hit_player(q7mem_t *m, unsigned p, int32_t x, int32_t y) {
  if (!hits::point_in_player_box(m, p, player::POINT_BOX, x, y)) return false;
  const uint32_t flag = player::RECORD[p] + player::HIT_FLAG;
  wr8(m, flag, uint8_t(rd8(m, flag) | player::HIT));
  return true;
}

}  // namespace

int Kr_0258D8(q7mem_t *board, tvn_ctx_t *ctx) {
  for (unsigned p = 0; p < 2; p++)
    if (hits::targetable(board, p) && point_hit_player(board, p, int32_t(ctx->d[0]), int32_t(ctx->d[1]))) break;
  return kr::rts(ctx);
}
