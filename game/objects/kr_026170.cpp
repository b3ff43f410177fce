// The fixed frame tiles of both players' status areas; both HUDs start over
// with their idle routine and no laser in use.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

struct cell {
  uint32_t at;
  uint16_t tile;
};

// Player 1's frame; player 2's lies 0xC00 further with attribute 0x64 for 0x62.
constexpr cell FRAME[] = {
    {0x61C000, 0x6208}, {0x61C002, 0x6206}, {0x61C080, 0x6209}, {0x61C082, 0x6207},
    {0x61C084, 0x6205}, {0x61C086, 0},      {0x61C100, 0xE209}, {0x61C102, 0xE207},
    {0x61C104, 0xE205}, {0x61C106, 0},      {0x61C180, 0xE208}, {0x61C182, 0xE206},
};
constexpr uint32_t PLAYER_2_AREA = 0xC00;
constexpr uint16_t PLAYER_2_ATTRIBUTE = 0x0200;  // 0x62.. -> 0x64.., 0xE2.. -> 0xE4..
constexpr uint32_t IDLE_HUD = 0x26220;

}  // namespace

int Kr_026170(q7mem_t *board, tvn_ctx_t *ctx) {
  for (const cell &f : FRAME) {
    wr16(board, f.at, f.tile);
    wr16(board, f.at + PLAYER_2_AREA, f.tile ? uint16_t(f.tile + PLAYER_2_ATTRIBUTE) : 0);
  }
  for (uint32_t rec : player::RECORD) {
    wr32(board, rec + player::HUD_ROUTINE, IDLE_HUD);
    wr16(board, rec + player::LASERS_IN_USE, 0);
  }
  ctx->a[0] = 0x61C000 + PLAYER_2_AREA;
  return rts(ctx);
}
