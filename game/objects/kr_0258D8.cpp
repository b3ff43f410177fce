// Whether a point (an enemy bullet) hits a player: the first targetable
// player whose point_box holds it is marked in its hit_flag.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t PLAYERS_TARGETABLE = 0x404B12;
constexpr uint32_t PLAYER_RECORD[2] = {0x404B14, 0x404C14};
constexpr uint32_t HIT_FLAG = 40, POINT_BOX = 80;  // box: x min, x max, y min, y max

// A box holds the point from its minimum up to, not including, its maximum.
bool point_hit_player(q7mem_t *m, uint32_t player, int32_t x, int32_t y) {
  const uint32_t box = player + POINT_BOX;
  auto within = [&](uint32_t lo, int32_t v) { return int32_t(rd32(m, lo)) <= v && v < int32_t(rd32(m, lo + 4)); };
  if (!within(box + 8, y) || !within(box, x)) return false;
  wr8(m, player + HIT_FLAG, uint8_t(rd8(m, player + HIT_FLAG) | 0x80));
  return true;
}

}  // namespace

int Kr_0258D8(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint8_t targetable = rd8(board, PLAYERS_TARGETABLE);
  for (unsigned p = 0; p < 2; p++)
    if (targetable >> p & 1 && point_hit_player(board, PLAYER_RECORD[p], int32_t(ctx->d[0]), int32_t(ctx->d[1]))) break;
  return kr::rts(ctx);
}
