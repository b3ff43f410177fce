// A homing missile launched from below the enemy toward the nearer player:
// a type-5 projectile that keeps its launcher.
#include "game/enemies2/kr_large_enemy.h"
#include "game/objects/kr_nearer_player.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

constexpr int32_t LAUNCH_DY = 6912, LAUNCH_DZ = -512;
constexpr uint16_t MISSILE = 5;

void launch_point(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = rd32(m, c->a[4] + POS_X);
  c->d[1] = rd32(m, c->a[4] + POS_Y) + uint32_t(LAUNCH_DY);
}

}  // namespace

int Kr_05911E(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  // Without a player there is no target, so the launch ends before the search.
  if (rd8(m, PLAYERS_IN_PLAY) == 0) return rts(c);
  KR_TRY(target::sKr_03A8EA(m, c, 0x05912A));
  launch_point(m, c);
  c->d[2] = rd32(m, c->a[1] + POS_X);
  c->d[3] = rd32(m, c->a[1] + POS_Y);
  KR_TRY(call(m, c, 0x059146, Kr_00A6C2));
  c->d[4] = c->d[0] & 0xFF;
  // The angle call left its result in D0, so the launch point is built again for the allocation.
  launch_point(m, c);
  c->d[2] = rd32(m, c->a[4] + POS_Z) + uint32_t(LAUNCH_DZ);
  c->d[3] = MISSILE;
  // A1 held the player until here; now it is the new slot, or zero if none was allocated, and the
  // step still completes without a missile.
  pools::allocate_call(m, c, 0x05916A, pools::PROJECTILES);
  if (c->a[1]) wr32(m, c->a[1] + MISSILE_LAUNCHER, c->a[4]);
  return rts(c);
}
