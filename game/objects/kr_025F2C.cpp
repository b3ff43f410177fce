// Draws one player: the ship (in depth while it flies in), its image on the
// ground below, the lock-on sight whose screen box the lock test reads, and
// the muzzle flash after a shot; once the ship is destroyed, the frames of
// its destruction script instead.
#include "game/backgrounds/kr_depth_list.h"
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/backgrounds/kr_ground_planes.h"
#include "game/objects/kr_player_ship.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::player;

constexpr uint32_t SHIP = 0xC0000, SIGHT = 0xC010E, MUZZLE_FLASH_SPRITES = 0xC00DC, WRECK_SPRITES = 0xC001E;
constexpr uint16_t BLINK_COLOUR = 2, SIGHT_COLOUR = 6, FLASH_COLOUR = 16, WRECK_COLOUR = 10;
constexpr uint8_t BLINK = 0x20, FLYING_IN = 0x40;
constexpr uint32_t SINE = 0x9EF6;  // ROM: 256 signed words
constexpr int16_t SIGHT_AHEAD = 104, SIGHT_EDGE = 114, SIGHT_BOX = 10;
constexpr uint16_t SIGHT_OUT = 768;
constexpr uint16_t PLAYER_2_SIGHT = 4;
constexpr int32_t MOST_DRIFT = 512;
constexpr uint8_t NO_DRAW_FIRST = 126;  // script bytes 126 and 127 draw nothing

constexpr depth::attempt FLYING_SHIP{true, depth::position::divided, depth::zoom_table(depth::ZOOM_TABLE),
                                     draw::ZOOMED_FRAME};

// An emitter run as a subroutine.
template <typename Emit>
int emit(q7mem_t *m, tvn_ctx_t *c, Emit e) {
  push32(m, c, RETURN_UNREAD);
  return e(m, c);
}

void set_sprite(tvn_ctx_t *c, int32_t x, int32_t y, int32_t z, uint32_t definition, uint16_t frame) {
  c->d[0] = uint32_t(x);
  c->d[1] = uint32_t(y);
  c->d[2] = uint32_t(z);
  c->a[0] = definition;
  w(c->d[5]) = frame;
}

// The sight ahead of the ship, bending toward the screen's edge; its box
// around where it was drawn.
void draw_sight(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const int16_t sy = int16_t(rd16(m, rec + SCREEN_Y));
  int16_t y = int16_t(sy + SIGHT_AHEAD);
  if (y > SIGHT_EDGE) {
    const uint16_t from_edge = uint16_t(sy - SIGHT_BOX);
    const uint16_t index = from_edge < 64 ? from_edge : 64;
    y = int16_t(SIGHT_EDGE + (int16_t(rd16(m, SINE + 2u * index)) >> 9));
  }
  const uint16_t extent = rd16(m, rec + SIGHT_EXTENT);
  const uint8_t part = uint8_t(extent);
  set_sprite(c, int16_t(rd16(m, rec + SCREEN_X)), y, 0, SIGHT,
             uint16_t((extent >> 8) + (ship::player_of(m, rec) ? PLAYER_2_SIGHT : 0)));
  w(c->d[3]) = SIGHT_COLOUR;
  w(c->d[4]) = part <= 85 ? 0 : part <= 170 ? 32 : 64;
  emit(m, c, flat::emit<flat::C, flat::in_place, draw::ZOOMED_FRAME, flat::zoom::caller, flat::refused::keep_a1>);
  const int16_t x0 = int16_t(c->d[0]), y0 = int16_t(c->d[1]);
  const int16_t box[] = {int16_t(x0 - SIGHT_BOX), int16_t(x0 + SIGHT_BOX), int16_t(y0 - SIGHT_BOX),
                         int16_t(y0 + SIGHT_BOX)};
  for (uint32_t k = 0; k < 4; k++) wr16(m, rec + LOCK_SIGHT + 2 * k, uint16_t(box[k]));
}

// Frames 0 and 1 of the flash after a shot, by shot strength.
void draw_muzzle_flash(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint16_t flash = rd16(m, rec + MUZZLE_FLASH);
  if (flash & 0x8000) return;
  if (flash > 1) {
    wr16(m, rec + MUZZLE_FLASH, 0xFFFF);
    return;
  }
  const uint8_t level = rd8(m, rec + SHOT_LEVEL);
  set_sprite(c, ship::field(m, rec, POS_X), ship::field(m, rec, POS_Y), 0, MUZZLE_FLASH_SPRITES,
             uint16_t(flash + 2 * (level < 5 ? level : 5)));
  w(c->d[3]) = FLASH_COLOUR;
  emit(m, c, flat::emit_flat<flat::A, draw::ONE_FRAME, flat::zoom::none, flat::refused::keep_a1>);
  wr16(m, rec + MUZZLE_FLASH, uint16_t(flash + 1));
}

// One byte of the destruction script per frame, drifting with the scroll.
void draw_wreck(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint32_t script = rd32(m, rec + WRECK_SCRIPT);
  const uint8_t frame = rd8(m, script);
  if (frame & 0x80) {
    wr32(m, rec + WRECK_SCRIPT, 0xFFFFFFFF);
    return;
  }
  wr32(m, rec + WRECK_SCRIPT, script + 1);
  if (frame >= NO_DRAW_FIRST) return;
  const int32_t dy = int32_t(rd32(m, ship::CAMERA_DY));
  const int32_t y = ship::field(m, rec, POS_Y) - (dy < MOST_DRIFT ? dy : MOST_DRIFT);
  ship::set_field(m, rec, POS_Y, y);
  set_sprite(c, ship::field(m, rec, POS_X), y, 0, WRECK_SPRITES, frame);
  w(c->d[3]) = WRECK_COLOUR;
  emit(m, c, flat::emit_flat<flat::B, draw::DRAW_032542, flat::zoom::none, flat::refused::keep_a1>);
}

}  // namespace

int Kr_025F2C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (ship::field(board, rec, WRECK_SCRIPT) >= 0) {
    draw_wreck(board, ctx, rec);
    return rts(ctx);
  }
  const uint8_t hit = rd8(board, rec + HIT_FLAG);
  const int32_t x = ship::field(board, rec, POS_X), y = ship::field(board, rec, POS_Y);
  const int32_t z = ship::field(board, rec, POS_Z);
  const uint16_t frame = uint16_t((rd32(board, rec + SHIP_BANK) >> 16) + 3);
  if (hit & BLINK) w(ctx->d[3]) = BLINK_COLOUR;
  set_sprite(ctx, x, y, z, SHIP, frame);
  if (hit & FLYING_IN)
    emit(board, ctx, [](q7mem_t *m, tvn_ctx_t *c) { return depth::emit_projected(m, c, FLYING_SHIP); });
  else
    emit(board, ctx, flat::emit_flat<flat::B, draw::ONE_FRAME, flat::zoom::none, flat::refused::keep_a1>);
  wr16(board, rec + SCREEN_X, uint16_t(ctx->d[0]));
  wr16(board, rec + SCREEN_Y, uint16_t(ctx->d[1]));
  set_sprite(ctx, x, y, z, SHIP, frame);
  KR_TRY(emit(board, ctx, ground::sKr_02BF90));
  if (hit & FLYING_IN) return rts(ctx);
  if (!(ship::input_held(board) && rd16(board, rec + SIGHT_EXTENT) == SIGHT_OUT)) draw_sight(board, ctx, rec);
  draw_muzzle_flash(board, ctx, rec);
  return rts(ctx);
}
