// The player's entry state, also run after a lost life: the levels and HUD
// start over, the ship is placed behind the screen's edge on its side and
// takes its first fly-in step.
#include "game/objects/kr_hud.h"
#include "game/objects/kr_levels.h"
#include "game/objects/kr_player_ship.h"
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::player;

constexpr uint32_t HUD_MODE = 0x40231A;  // bit 7: the plain HUD
constexpr uint32_t IDLE_HUD = 0x26220, MESSAGE_HUD = 0x267DC;
constexpr uint16_t MESSAGE_SOUND = 29;
constexpr uint32_t CAMERA_CENTRE = 0x4042E0;
constexpr int32_t START_X[2] = {-0x6800, 0x6800}, START_BANK[2] = {0x38000, -0x28000};
constexpr int32_t START_Y = -0xB000;
constexpr uint32_t FLY_IN_1 = 0x026DB2;
constexpr uint16_t SIGHT_OUT = 768;
constexpr uint16_t SIGHT_CLEAR = 0x8000;

}  // namespace

int Kr_026CD8(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const unsigned p = ship::player_of(board, rec);
  levels::reset(board, rec);
  wr8(board, rec + ITEM_CHAIN, 0);
  wr8(board, rec + LASER_ITEM_CHAIN, 0);
  hud::draw_lives(board, rec);
  if (rd8(board, HUD_MODE) & 0x80) {
    wr32(board, rec + HUD_ROUTINE, IDLE_HUD);
  } else {
    wr32(board, rec + HUD_ROUTINE, MESSAGE_HUD);
    if (!sound::request_covered<>(board, MESSAGE_SOUND)) return -1;
  }
  wr8(board, rec + FIRE_BURST, 0);
  wr16(board, rec + MUZZLE_FLASH, 0xFFFF);
  wr8(board, rec + HIT_FLAG, uint8_t(rd8(board, rec + HIT_FLAG) | 0x40));
  wr8(board, rec + NO_LOCK, 0xFF);
  for (uint32_t k = 0; k < 4; k++) wr16(board, rec + LOCK_SIGHT + 2 * k, SIGHT_CLEAR);
  wr32(board, rec + WRECK_SCRIPT, 0xFFFFFFFF);
  wr16(board, rec + SIGHT_EXTENT, SIGHT_OUT);
  wr8(board, rec + SIGHT_STEP, 1);
  wr16(board, rec + POWER_FLASH_TIMER, levels::FLASH_FRAMES);
  // Three quarters of the camera's way from the centre of its range.
  const int32_t off = int32_t(rd32(board, ship::CAMERA_X) - rd32(board, CAMERA_CENTRE));
  ship::set_field(board, rec, POS_X, START_X[p] + off - (off >> 2));
  ship::set_field(board, rec, SHIP_BANK, START_BANK[p]);
  ship::set_field(board, rec, POS_Y, START_Y);
  ship::set_field(board, rec, POS_Z, 0);
  ship::set_field(board, rec, VEL_X, 0);
  ship::set_field(board, rec, VEL_Y, 1280);
  ship::set_field(board, rec, VEL_Z, 1024);
  wr32(board, rec + STATE_ROUTINE, FLY_IN_1);
  ship::fly_in_accelerate(board, rec);
  if (ship::extend_due(board, ctx, rec)) return -1;
  ship::fly_in_move(board, ctx, rec);
  return rts(ctx);
}
