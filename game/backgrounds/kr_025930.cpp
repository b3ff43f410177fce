// Whether an enemy's box touches the players: every targetable player whose
// body_box overlaps it is marked in its hit_flag. D2-D5 = the box's x min,
// x max, y min, y max (24.8); D0 = -1 when a player was touched, else 0.
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t PLAYER_RECORD[2] = {0x404B14, 0x404C14};
constexpr uint32_t HIT_FLAG = 40, BODY_BOX = 64;  // box: x min, x max, y min, y max

// The box longs are read in order from A0 until the first that fails, so
// that A0 ends past the last one read.
bool check_player_box(q7mem_t *m, tvn_ctx_t *c, uint32_t player) {
  const auto next = [&] {
    const int32_t v = int32_t(rd32(m, c->a[0]));
    c->a[0] += 4;
    return v;
  };
  c->a[0] = player + BODY_BOX;
  if (!(next() < int32_t(c->d[3]))) return false;
  if (!(next() >= int32_t(c->d[2]))) return false;
  if (!(next() < int32_t(c->d[5]))) return false;
  if (!(next() >= int32_t(c->d[4]))) return false;
  wr8(m, player + HIT_FLAG, uint8_t(rd8(m, player + HIT_FLAG) | 0x80));
  return true;
}

}  // namespace

int Kr_025930(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[0] = 0;
  const uint8_t targetable = rd8(board, kr::PLAYERS_TARGETABLE);
  for (unsigned p = 0; p < 2; p++)
    if (targetable >> p & 1 && check_player_box(board, ctx, PLAYER_RECORD[p])) ctx->d[0] = 0xFFFFFFFF;
  return kr::rts(ctx);
}
