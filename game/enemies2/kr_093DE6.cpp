// The pull of a large object on the targetable players: each is drawn toward
// the object, at full strength within 80 screen units and weaker beyond.
#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t PULL_STRENGTH = 128;
constexpr int16_t FULL_PULL_REACH = 80;

// The return addresses of the calls each player's copy of the pull makes.
struct pull_returns {
  uint32_t measure, cosine, sine;
};
constexpr pull_returns RETURNS[2] = {{0x093E0C, 0x093E36, 0x093E48}, {0x093E72, 0x093E9C, 0x093EAE}};

// The ROM's table subroutine for the angle in D1's low byte: D0.w := the
// table's word, A0 := the table; its return address stays below A7. The
// step is that word scaled by the pull in D2.w.
uint32_t step(q7mem_t *board, tvn_ctx_t *ctx, uint32_t table, uint32_t ret) {
  wr32(board, ctx->a[7] - 4, ret);
  const uint8_t angle = uint8_t(ctx->d[1]);
  kr::b(ctx->d[0]) = angle;
  ctx->a[0] = table;
  kr::w(ctx->d[0]) = rd16(board, table + 2u * angle);
  ctx->d[0] = uint32_t((int32_t(int16_t(ctx->d[0])) * int16_t(ctx->d[2])) >> 14);
  return ctx->d[0];
}

int pull_player(q7mem_t *board, tvn_ctx_t *ctx, unsigned n) {
  using namespace kr::object;
  const pull_returns &r = RETURNS[n];
  const uint32_t rec = ctx->a[4];
  const uint32_t player = kr::player::RECORD[n];
  ctx->a[3] = player;
  ctx->d[0] = rd32(board, player + POS_X);
  ctx->d[1] = rd32(board, player + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_X);
  ctx->d[3] = rd32(board, rec + POS_Y);
  KR_TRY(kr::call(board, ctx, r.measure, Kr_00A6C2));

  const uint8_t direction = uint8_t(ctx->d[0]);
  const uint32_t strength = rd32(board, rec + PULL_STRENGTH);
  const int16_t distance = int16_t(ctx->d[1]);
  if (distance <= FULL_PULL_REACH) {
    ctx->d[2] = strength;
  } else {
    // Weaker with distance: full at 80, half at 240, a third at 400.
    const uint16_t h = uint16_t(distance - (int16_t(distance - FULL_PULL_REACH) >> 1));
    kr::w(ctx->d[1]) = h;
    ctx->d[2] = kr::divs_w_or_keep(ctx, strength * 80u, h);
  }
  kr::b(ctx->d[1]) = direction;
  wr32(board, player + POS_X, rd32(board, player + POS_X) + step(board, ctx, kr::angles::COSINE, r.cosine));
  wr32(board, player + POS_Y, rd32(board, player + POS_Y) + step(board, ctx, kr::angles::SINE, r.sine));
  return 0;
}

}  // namespace

int Kr_093DE6(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::b(ctx->d[7]) = rd8(board, kr::PLAYERS_TARGETABLE);
  if (ctx->d[7] & 1) KR_TRY(pull_player(board, ctx, 0));
  if (ctx->d[7] & 2) KR_TRY(pull_player(board, ctx, 1));
  return kr::rts(ctx);
}
