// The death burst: two wreck objects where the ship was, the first at rest,
// the second drifting with the scroll. A full pool skips an object.
#include <initializer_list>

#include "game/objects/kr_player_ship.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t RNG_BYTE_LOW = 0x4000F9, RNG_BYTE_HIGH = 0x4000F6;
constexpr uint16_t WRECK = 10, LATE_WRECK = 15, DEBRIS = 13;
constexpr uint32_t WRECK_PARAM[2] = {0x40000, 0x60000};
constexpr uint32_t WRECK_ROUTINE = 0x272B0, DEBRIS_ROUTINE = 0x2729A;
constexpr uint32_t NEXT_ROUTINE = 40;  // the wreck's own long
constexpr int32_t MOST_DRIFT = 512;

}  // namespace

int Kr_027212(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  ctx->d[0] = rd32(board, rec + player::POS_X);
  ctx->d[1] = rd32(board, rec + player::POS_Y);
  ctx->d[2] = 0;
  w(ctx->d[3]) = int16_t(rd16(board, STAGE_INDEX)) > 2 ? LATE_WRECK : WRECK;
  ctx->d[4] = (rd8(board, RNG_BYTE_LOW) & 3) | WRECK_PARAM[ship::player_of(board, rec)];
  pools::sKr_03A342(board, ctx, RETURN_UNREAD);
  if (const uint32_t a = ctx->a[1]) {
    wr32(board, a + NEXT_ROUTINE, WRECK_ROUTINE);
    for (uint32_t v : {VEL_X, VEL_Y, VEL_Z}) wr32(board, a + v, 0);
  }
  w(ctx->d[3]) = DEBRIS;
  ctx->d[4] = rd8(board, RNG_BYTE_HIGH) & 1;
  pools::sKr_03A342(board, ctx, RETURN_UNREAD);
  if (const uint32_t a = ctx->a[1]) {
    wr32(board, a + NEXT_ROUTINE, DEBRIS_ROUTINE);
    const int32_t dy = int32_t(rd32(board, ship::CAMERA_DY));
    wr32(board, a + VEL_Y, 0u - uint32_t(dy < MOST_DRIFT ? dy : MOST_DRIFT));
  }
  return rts(ctx);
}
