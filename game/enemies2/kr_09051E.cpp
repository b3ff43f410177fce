// One salvo of the arm-carrying enemy's two guns: each aims at its target
// within its direction window, draws a shot kind and, for the lighter kinds,
// a spread that keeps away from its previous one.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::arm_carrier;

struct gun {
  int32_t dx;          // the gun's point from the body, in x
  int16_t screen_dx;   // and on screen
  uint32_t window;     // ROM: lowest and highest direction, signed bytes
  uint8_t turn;        // added to an outside direction to choose the edge
  uint8_t edge_negative, edge_positive;
  unsigned rng_rotate;  // left, of the random state
  uint32_t aim_ret, shot_ret;
};

constexpr gun GUNS[2] = {
    {-14080, -44, 0x090690, 48, 0xC0, 0x00, 0, 0x090544, 0x0905D4},
    {14080, 44, 0x090692, 64, 0x80, 0xC0, 11, 0x0905FA, 0x09068E},
};

// The next draw of the spread: three bits further round, its low five bits.
void draw(tvn_ctx_t *ctx) {
  ctx->d[0] = kr::ror<32>(ctx, ctx->d[0], 3);
  kr::b(ctx->d[1]) = uint8_t(ctx->d[0] & 31);
}

int fire(q7mem_t *board, tvn_ctx_t *ctx, unsigned g) {
  const gun &k = GUNS[g];
  const uint32_t rec = ctx->a[4];
  ctx->a[0] = rd32(board, rec + GUN_TARGETS + 4 * g);
  ctx->d[0] = rd32(board, rec + POS_X) + uint32_t(k.dx);
  ctx->d[1] = rd32(board, rec + POS_Y) + 6400;
  ctx->d[2] = rd32(board, ctx->a[0] + 8);
  ctx->d[3] = rd32(board, ctx->a[0] + 12);
  KR_TRY(kr::call(board, ctx, k.aim_ret, Kr_00AFA4));

  const int8_t dir = int8_t(ctx->d[0]);
  if (dir < int8_t(rd8(board, k.window)) || dir > int8_t(rd8(board, k.window + 1))) {
    kr::b(ctx->d[1]) = uint8_t(uint8_t(dir) + k.turn);
    kr::b(ctx->d[0]) = int8_t(ctx->d[1]) < 0 ? k.edge_negative : k.edge_positive;
  }
  kr::b(ctx->d[5]) = uint8_t(ctx->d[0]);

  ctx->d[0] = rd32(board, kr::RNG_STATE);
  if (k.rng_rotate) ctx->d[0] = kr::rol<32>(ctx, ctx->d[0], k.rng_rotate);
  ctx->d[4] = 0x1070002 + (ctx->d[0] & 3);
  wr16(board, rec + GUN_SHOT_KINDS + 2 * g, uint16_t(ctx->d[4]));

  if (uint8_t(ctx->d[4]) <= 4) {
    const uint32_t spread_at = rec + GUN_SPREADS + 2 * g;
    const uint8_t previous = rd8(board, spread_at);
    ctx->d[3] = 0;
    draw(ctx);
    for (;;) {
      kr::b(ctx->d[2]) = uint8_t(uint8_t(ctx->d[1]) - previous + 10);
      if (uint8_t(ctx->d[2]) > 20) break;
      kr::w(ctx->d[3]) = uint16_t(ctx->d[3] + 1);
      draw(ctx);
      if (uint16_t(ctx->d[3]) == 3) break;
    }
    wr8(board, spread_at, uint8_t(ctx->d[1]));
    kr::b(ctx->d[1]) = uint8_t(uint8_t(ctx->d[1]) - 15);
    kr::b(ctx->d[5]) = uint8_t(uint8_t(ctx->d[5]) + uint8_t(ctx->d[1]));
  }

  kr::w(ctx->d[0]) = uint16_t(rd16(board, rec + SCREEN_X) + k.screen_dx);
  kr::w(ctx->d[1]) = uint16_t(rd16(board, rec + SCREEN_Y) + 20);
  ctx->d[2] = rd32(board, rec + POS_Z) - 512;
  return kr::call(board, ctx, k.shot_ret, Kr_048BF0);
}

}  // namespace

int Kr_09051E(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(fire(board, ctx, 0));
  KR_TRY(fire(board, ctx, 1));
  return kr::rts(ctx);
}
