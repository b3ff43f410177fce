// A shot enemy from one muzzle of the charging gun, its type and course
// taken from four words at A2.
#include "game/enemies2/kr_charging_gun.h"
#include "game/objects/kr_pools.h"

int Kr_08309A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::charging_gun;
  using namespace kr::object;
  constexpr uint16_t SHOT_ENEMY = 102;
  const uint32_t rec = ctx->a[4], args = ctx->a[2];
  if (rd8(board, rec + CHARGE_OFF) != 0) return rts(ctx);
  const uint16_t muzzle = uint16_t(ctx->d[6]);
  w(ctx->d[3]) = uint16_t(muzzle << 1);
  ctx->a[0] = MUZZLES;
  ctx->d[0] = rd32(board, rec + POS_X) + uint32_t(muzzle_dx(board, muzzle) * 256);
  ctx->d[1] = rd32(board, rec + POS_Y) + uint32_t(muzzle_dy(board, muzzle) * 256);
  ctx->d[2] = rd32(board, rec + POS_Z) - 256;
  ctx->d[4] = rd32(board, MUZZLES + 8u * muzzle + 4) | uint32_t(rd16(board, args)) << 16;
  w(ctx->d[5]) = rd16(board, args + 4);
  if (uint16_t(ctx->d[5]) != 0) w(ctx->d[4]) = uint16_t(ctx->d[5]);
  ctx->d[3] = SHOT_ENEMY;
  pools::sKr_03A3B8(board, ctx, 0x0830E4);  // keeps D7 below its return address
  if (ctx->a[1] != 0) {
    wr16(board, ctx->a[1] + 82, rd16(board, args + 6));
    wr16(board, ctx->a[1] + 80, 0);
    wr16(board, ctx->a[1] + 84, rd16(board, args + 2));
  }
  return rts(ctx);
}
