// Starts an item carrier at the top of the screen, at a random x kept clear
// of the players: up to four offsets are drawn from the random long's bytes.
#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_item_carrier.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t RNG_BYTE = 0x4000F9;
constexpr uint32_t ITEM_ROWS = 0x28656, ITEM_ROW_SIZE = 12;
constexpr int32_t START_Y = 0x11000, START_VY = -2016;
constexpr uint32_t HALF_W = 4864, HALF_H = 2560;
constexpr uint16_t HIT_POINTS = 47;

// Whether the offset l keeps more than 40 units from every targetable
// player's screen x.
bool clear_of_players(q7mem_t *m, uint8_t targetable, int16_t l) {
  for (unsigned p = 0; p < 2; p++)
    if (targetable >> p & 1 &&
        uint16_t(l - int16_t(rd16(m, kr::player::RECORD[p] + kr::player::SCREEN_X)) + 40) <= 80)
      return false;
  return true;
}

}  // namespace

int Kr_028686(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::carrier;
  const uint32_t o = ctx->a[4];
  const uint8_t targetable = rd8(board, kr::PLAYERS_TARGETABLE);
  ctx->d[7] = rd32(board, RNG_STATE);
  ctx->d[6] = 3;
  int16_t l;
  for (;;) {
    l = int16_t((ctx->d[7] & 0x7F) - 64);
    if (clear_of_players(board, targetable, l)) break;
    ctx->d[7] = ctx->d[7] << 8 | ctx->d[7] >> 24;
    w(ctx->d[6]) = uint16_t(ctx->d[6] - 1);
    if (uint16_t(ctx->d[6]) == 0xFFFF) break;
  }
  const uint32_t x = rd32(board, camera::X) + uint32_t(int32_t(l) * 256);
  wr32(board, o + object::POS_X, x);
  wr32(board, o + object::POS_Y, START_Y);
  wr32(board, o + object::POS_Z, 0);
  wr32(board, o + object::HIT_HALF_W, HALF_W);
  wr32(board, o + object::HIT_HALF_H, HALF_H);
  wr16(board, o + object::HIT_POINTS, HIT_POINTS);
  wr16(board, o + object::HIT_FLASH, 0xFFFF);
  wr16(board, o + ANIM, 0);
  wr32(board, o + ITEM_ANIM, 0);
  const uint32_t row = ITEM_ROWS + ITEM_ROW_SIZE * rd8(board, o + object::SPAWN_PARAM);
  wr32(board, o + ITEM_DEFINITION, rd32(board, row));
  wr32(board, o + ITEM_EMITTER, rd32(board, row + 4));
  wr16(board, o + ITEM_FRAMES, rd16(board, row + 10));
  wr32(board, o + object::VEL_X, 0);
  wr32(board, o + object::VEL_Y, uint32_t(START_VY));
  wr32(board, o + object::VEL_Z, 0);
  wr32(board, o + SWAY_CENTRE, x);
  wr8(board, o + SWAY_PHASE, rd8(board, RNG_BYTE));
  wr32(board, o + object::STATE_ROUTINE, FLIGHT);
  return Kr_028758(board, ctx);
}
