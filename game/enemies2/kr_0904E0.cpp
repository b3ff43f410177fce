// The arm-carrying enemy's gun targets: for each gun the nearer targetable
// player from the gun's point.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_nearer_player.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

// The nearer-player choice from the point D0, D1, called with its return
// address ret: A1 = the player_record; player 1 when nobody is targetable.
int select_target(q7mem_t *board, tvn_ctx_t *ctx, uint32_t ret) {
  using namespace kr::target;
  kr::push32(board, ctx, ret);
  const uint8_t targetable = rd8(board, kr::PLAYERS_TARGETABLE);
  if (!(targetable & 2)) {
    ctx->a[1] = PLAYER_1;
  } else if (!(targetable & 1)) {
    ctx->a[1] = PLAYER_2;
  } else {
    KR_TRY(nearer_in_world(board, ctx, 0x03A912, 0x03A924));
  }
  return kr::rts(ctx);
}

}  // namespace

int Kr_0904E0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  static constexpr struct {
    int32_t dx;
    uint32_t ret;
  } guns[] = {{-14080, 0x0904FA}, {14080, 0x090518}};
  for (uint32_t g = 0; g < 2; g++) {
    ctx->d[0] = rd32(board, rec + POS_X) + uint32_t(guns[g].dx);
    ctx->d[1] = rd32(board, rec + POS_Y) + 6400;
    KR_TRY(select_target(board, ctx, guns[g].ret));
    wr32(board, rec + GUN_TARGETS + 4 * g, ctx->a[1]);
  }
  return kr::rts(ctx);
}
