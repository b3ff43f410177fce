// Power-down: each level one lower, never below 0, and a random wait of 4
// to 67 frames before the next one, also left in D0.
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_02693E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + player::SHOT_LEVEL + 1, 0);
  uint8_t shot = uint8_t(rd8(board, rec + player::SHOT_LEVEL) - 1);
  wr8(board, rec + player::SHOT_LEVEL, shot & 0x80 ? 0 : shot);
  int16_t laser = int16_t(rd16(board, rec + player::LASER_LEVEL) - 1);
  wr16(board, rec + player::LASER_LEVEL, laser < 0 ? 0 : uint16_t(laser));
  w(ctx->d[0]) = uint16_t((rd16(board, RNG_STATE) & 63) + 4);
  wr16(board, rec + player::POWER_DOWN_TIMER, uint16_t(ctx->d[0]));
  return rts(ctx);
}
