// Fly-in state 2: the ship eases onto the player plane, its bank levels
// out, and once it has slowed down its two exhaust effects start; reaching
// the plane is the interpreter's.
#include "game/objects/kr_player_ship.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::player;

constexpr uint32_t EXHAUST_ROWS = 0x26E84;  // ROM: {spawn_param, x, y}, two rows per player
constexpr uint32_t EXHAUST_ROW = 12;
constexpr uint16_t EXHAUST_TYPE = 48;
constexpr uint32_t EXHAUST_SHIP = 48;  // the effect's long: the address of the ship's position
constexpr int32_t SLOW = 320;

void spawn_exhaust(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint32_t rows = EXHAUST_ROWS + 2 * EXHAUST_ROW * ship::player_of(m, rec);
  for (uint32_t row = rows; row < rows + 2 * EXHAUST_ROW; row += EXHAUST_ROW) {
    c->d[4] = rd32(m, row);
    c->d[0] = rd32(m, row + 4);
    c->d[1] = rd32(m, row + 8);
    w(c->d[3]) = EXHAUST_TYPE;
    pools::sKr_03A606(m, c, RETURN_UNREAD);
    if (c->a[1]) wr32(m, c->a[1] + EXHAUST_SHIP, rec + POS_X);
  }
}

}  // namespace

int Kr_026DDE(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int32_t z = ship::field(board, rec, POS_Z);
  if (z < 0) return -1;
  ship::bank_toward(board, rec, 0x8000);
  const int32_t vx = ship::field(board, rec, VEL_X);
  ship::set_field(board, rec, VEL_X, vx - (vx >> 5));
  const int32_t vy = ship::field(board, rec, VEL_Y) + (z > 8192 ? -39 : 21);
  ship::set_field(board, rec, VEL_Y, vy);
  const int32_t vz = ship::field(board, rec, VEL_Z);
  ship::set_field(board, rec, VEL_Z, vz + ((((-z - 0x3800) >> 6) - vz) >> 3));
  if (vy < SLOW && rd8(board, rec + INVULNERABLE_TIMER) == 0) {
    wr8(board, rec + INVULNERABLE_TIMER, 0xFF);
    spawn_exhaust(board, ctx, rec);
  }
  if (ship::extend_due(board, ctx, rec)) return -1;
  ship::fly_in_move(board, ctx, rec);
  return rts(ctx);
}
