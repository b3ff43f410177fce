// Aims each of the six entries at the targetable player nearer to it.
#include "game/enemies2/kr_aim_table.h"
#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"

namespace {

// For each entry, chooses a player from the entry's position, stores that player's record address
// at offset 8 and the direction toward it at offsets 2 and 6. The choice is handed over in A1,
// from which the target position is then read.
constexpr uint32_t NEARER_RETURN = 0x0685F6, DIRECTION_RETURN = 0x068610;

// The nearer-player choice of 0x03A8EA, from the entry's D0, D1.
int nearer_player(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::target;
  kr::push32(m, c, NEARER_RETURN);
  const uint8_t targetable = rd8(m, kr::PLAYERS_TARGETABLE);
  kr::b(c->d[4]) = targetable;
  // Player 1 is also the choice when neither bit is set, so A1 still gets a record; positions
  // matter only when both bits are set.
  if (!(targetable & 2)) {
    c->a[1] = PLAYER_1;
  } else if (!(targetable & 1)) {
    c->a[1] = PLAYER_2;
  } else {
    KR_TRY(nearer_in_world(m, c, 0x3A912, 0x3A924));
  }
  return kr::rts(c);
}

}  // namespace

int Kr_0685DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::aim_table;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  for (uint32_t i = 0; i < AIM_COUNT; i++) {
    const uint32_t e = rec + FIRST + i * STRIDE;
    ctx->a[3] = e;
    wr16(board, e + 4, 0);
    ctx->d[0] = rd32(board, e + 12);
    ctx->d[1] = rd32(board, e + 16);
    KR_TRY(nearer_player(board, ctx));
    wr32(board, e + 8, ctx->a[1]);
    ctx->d[0] = rd32(board, e + 12);
    ctx->d[1] = rd32(board, e + 16);
    ctx->d[2] = rd32(board, ctx->a[1] + POS_X);
    ctx->d[3] = rd32(board, ctx->a[1] + POS_Y);
    KR_TRY(kr::call(board, ctx, DIRECTION_RETURN, Kr_00AFA4));
    // The byte becomes the high half of the word: 0x40 is stored as 0x4000.
    const uint16_t direction = uint16_t(uint8_t(ctx->d[0]) << 8);
    kr::w(ctx->d[0]) = direction;
    wr16(board, e + 2, direction);
    wr16(board, e + 6, direction);
  }
  kr::w(ctx->d[7]) = 0xFFFF;
  ctx->a[3] = rec + AIM_END;
  return kr::rts(ctx);
}
