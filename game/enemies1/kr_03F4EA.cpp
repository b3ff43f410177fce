// The gun flyer's update over the player plane: shot and laser damage, the
// hit flash, body and turret on the flat list and the ground layer, leaving
// the screen, and the aimed shot, which is left to the interpreter.
#include "game/enemies1/kr_enemy_damage.h"
#include "game/enemies1/kr_flyer_motion.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::gun_flyer;

constexpr uint32_t GUN_SPRITE_SETS = 0x3F5D6;
constexpr uint32_t RANDOM_BYTE = 0x4000F9;
constexpr uint16_t FLASH_COLOUR = 2;

// The shot damage; a hit that destroys the flyer is the interpreter's.
int take_shots(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(kr::call(m, c, 0x3F4F0, Kr_025632));
  if (uint16_t(c->d[1]) == 0) return 0;
  kr::w(c->d[0]) = c->d[1] & 0x3FFF;
  return kr::enemy_damage::take(m, rec, uint16_t(c->d[0]));
}

// D3.w and the returned colour: the flash colour while the flash runs.
uint16_t colour(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t attr = rd16(m, rec + SPRITE_ATTR);
  kr::w(c->d[3]) = attr;
  const int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash < 0) return attr;
  wr16(m, rec + HIT_FLASH, uint16_t(flash - 1));
  if (flash - 1 < 0) return attr;
  kr::w(c->d[3]) = FLASH_COLOUR;
  return FLASH_COLOUR;
}

void load_xy(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = rd32(m, c->a[4] + POS_X);
  c->d[1] = rd32(m, c->a[4] + POS_Y);
}

// The sprite just drawn on the flat list, again on the ground layer.
int on_ground_layer(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  load_xy(m, c);
  c->d[2] = 0;
  return kr::call(m, c, ret, Kr_02B310);
}

bool on_screen(q7mem_t *m, uint32_t rec) {
  return uint16_t(rd16(m, rec + SCREEN_Y) + 256) <= 512 && uint16_t(rd16(m, rec + SCREEN_X) + 216) <= 432;
}

int32_t three_eighths(int16_t v) { return (v >> 2) + (v >> 3); }

// Whether the turret's shot is due this frame; the muzzle in D6/D7.
int shot_due(q7mem_t *m, tvn_ctx_t *c, bool *due) {
  const uint32_t rec = c->a[4];
  *due = false;
  const uint16_t clock = rd16(m, rec + FIRE_CLOCK);
  if (int16_t(clock) < 0) return 0;
  const uint16_t mask = rd16(m, kr::DIFFICULTY_LEVEL) & 8 ? 7 : 15;
  if (clock & mask) return 0;
  if (uint16_t(rd16(m, rec + SCREEN_X) + 96) > 192) return 0;
  const uint8_t turret = rd8(m, rec + GUN_ANGLE);
  const uint8_t a = uint8_t((turret + 8) & 0xF0);
  const int16_t s = kr::flyer_motion::sine(m, c, a, 0x3F628);
  c->d[1] = rd32(m, rec + POS_Y) + uint32_t(three_eighths(s));
  const int16_t co = kr::flyer_motion::cosine(m, c, a, 0x3F63E);
  c->d[0] = rd32(m, rec + POS_X) + uint32_t(three_eighths(co));
  c->d[6] = c->d[0];
  c->d[7] = c->d[1];
  c->a[1] = rd32(m, rec + TARGET);
  c->d[2] = rd32(m, c->a[1] + kr::player::POS_X);
  c->d[3] = rd32(m, c->a[1] + kr::player::POS_Y);
  KR_TRY(kr::call(m, c, 0x3F660, Kr_00B7B6));
  const int16_t d = int16_t(c->d[1]);
  if (turret > 128)
    *due = d > 63;
  else
    *due = (rd8(m, RANDOM_BYTE) & 1) == 0 && d <= 159;
  return 0;
}

}  // namespace

int Kr_03F4EA(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  KR_TRY(take_shots(board, ctx));
  KR_TRY(kr::call(board, ctx, 0x3F512, Kr_030798));
  if (uint16_t(ctx->d[1])) return -1;  // a locked laser struck: the interpreter's
  wr8(board, rec + LOCKED, 0);

  kr::w(ctx->d[7]) = colour(board, ctx);
  load_xy(board, ctx);
  ctx->d[5] = body_frame(rd16(board, rec + HEADING));
  ctx->a[0] = BODY_SPRITES;
  kr::push32(board, ctx, ctx->d[7]);
  KR_TRY(kr::call(board, ctx, 0x3F556, Kr_02DB44));
  ctx->d[7] = kr::pop32(board, ctx);
  wr16(board, rec + SCREEN_X, uint16_t(ctx->d[0]));
  wr16(board, rec + SCREEN_Y, uint16_t(ctx->d[1]));

  if (!on_screen(board, rec)) {
    ctx->a[0] = rec + LOCK_MASKS;
    KR_TRY(kr::call(board, ctx, 0x3F6CC, Kr_030884));
    wr16(board, rec + TYPE, 0);
    return kr::rts(ctx);
  }
  const uint16_t saved = kr::D(3) | kr::D(4) | kr::D(5) | kr::D(6) | kr::D(7) | kr::A(0);
  kr::movem_push<4>(board, ctx, 7, saved);
  KR_TRY(kr::call(board, ctx, 0x3F588, Kr_030738));
  kr::movem_pop<4>(board, ctx, 7, saved);
  KR_TRY(on_ground_layer(board, ctx, 0x3F59C));

  kr::w(ctx->d[3]) = uint16_t(ctx->d[7]);
  ctx->a[0] = rd32(board, GUN_SPRITE_SETS + 4u * (rd16(board, rec + GUN_FRAME) >> 2));
  load_xy(board, ctx);
  ctx->d[5] = body_frame(rd16(board, rec + GUN_ANGLE));
  KR_TRY(kr::call(board, ctx, 0x3F5C4, Kr_02DB44));
  KR_TRY(on_ground_layer(board, ctx, 0x3F5D4));

  bool due;
  KR_TRY(shot_due(board, ctx, &due));
  if (due) {
    ctx->d[4] = 1;
    ctx->d[0] = ctx->d[6];
    ctx->d[1] = ctx->d[7];
    if (rd8(board, kr::PLAYERS_IN_PLAY)) return -1;  // the interpreter fires it
  }
  return kr::rts(ctx);
}
