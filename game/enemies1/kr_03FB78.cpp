// The homing enemy's flight: after a hold it turns toward its target, for
// a limited number of frames and faster while far, eases its velocity
// toward the heading, refreshes its aim every eighth frame, takes shot
// damage, draws itself on the ground layer and as a flat sprite, and leaves
// the screen. Kills and the variant's shot are the interpreter's.
#include "game/enemies1/kr_enemy_damage.h"
#include "game/enemies1/kr_homing.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_hit_boxes.h"
#include "native/kr_routines.h"

using namespace kr::homing;

namespace {

constexpr int32_t TOP = -0x8BFF;  // above it the enemy flies straight
constexpr int32_t FIRE_LINE = 0x3200;
constexpr int16_t SHOT_RANGE = 80;
constexpr int16_t FAR = 127;
constexpr uint16_t TURN = 96, FAST_TURN = 368;

// The turn rate of this frame.
uint16_t turn_rate(q7mem_t *m, uint32_t rec) {
  if (int32_t(rd32(m, rec + POS_Y)) < TOP) return 0;
  const int8_t hold = int8_t(rd8(m, rec + HOLD));
  if (hold >= 0) {
    wr8(m, rec + HOLD, uint8_t(hold - 1));
    if (hold - 1 >= 0) return 0;
  }
  const int16_t budget = int16_t(rd16(m, rec + TURN_BUDGET));
  if (budget < 0 || uint16_t(rd16(m, rec + SCREEN_X) + 128) > 256) return 0;
  wr16(m, rec + TURN_BUDGET, uint16_t(budget - 1));
  if (budget - 1 >= 0 && int16_t(rd16(m, rec + RANGE)) > FAR) return FAST_TURN;
  return TURN;
}

// A velocity closing 1/16 of the gap to about 35/1024 of the table word.
void ease(q7mem_t *m, uint32_t field, int32_t t) {
  const int32_t u = (t >> 8) + (t >> 5) - (t >> 10);
  const int32_t v = int32_t(rd32(m, field));
  wr32(m, field, uint32_t(v + ((u - v) >> 4)));
}

// D0..D3: from the enemy's position to the target's.
void toward_target(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint32_t target = rd32(m, rec + TARGET);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, target + POS_X);
  c->d[3] = rd32(m, target + POS_Y);
}

// The variant's shot decision, once its delay runs out below the fire
// line: a target further than SHOT_RANGE is shot at by the interpreter, a
// nearer one puts the decision off to the next frame.
int shot_decision(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  if (rd8(m, rec + SHOOTS) == 0) return 0;
  const int16_t delay = int16_t(rd16(m, rec + FIRE_DELAY));
  if (delay < 0) return 0;
  wr16(m, rec + FIRE_DELAY, uint16_t(delay - 1));
  if (delay - 1 != 0 || int32_t(rd32(m, rec + POS_Y)) <= FIRE_LINE) return 0;
  toward_target(m, c, rec);
  KR_TRY(kr::call(m, c, kr::RETURN_UNREAD, Kr_00B7B6));
  if (int16_t(c->d[1]) > SHOT_RANGE) return -1;
  wr16(m, rec + FIRE_DELAY, 1);
  return 0;
}

}  // namespace

int Kr_03FB78(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  kr::w(ctx->d[1]) = turn_rate(board, rec);
  kr::b(ctx->d[2]) = rd8(board, rec + AIM);
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_03A9AE));

  const uint8_t h = uint8_t(rd16(board, rec + HEADING) >> 8);
  ease(board, rec + VEL_X, kr::angles::cosine(board, h));
  ease(board, rec + VEL_Y, kr::angles::sine(board, h));
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + rd32(board, rec + VEL_X));
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + rd32(board, rec + VEL_Y));

  KR_TRY(shot_decision(board, ctx, rec));

  const uint8_t phase = uint8_t((rd8(board, rec + AIM_PHASE) + 1) & 7);
  wr8(board, rec + AIM_PHASE, phase);
  if (phase == 0) {
    toward_target(board, ctx, rec);
    KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_00A6C2));
    wr8(board, rec + AIM, uint8_t(ctx->d[0]));
    wr16(board, rec + RANGE, uint16_t(ctx->d[1]));
  }

  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_025632));
  if (const uint16_t damage = uint16_t(ctx->d[1]))
    KR_TRY(kr::enemy_damage::take(board, rec, damage & kr::hits::AMOUNT));

  const uint32_t frame = uint32_t(uint8_t(h + 8) >> 4);
  const auto position = [&] {
    ctx->d[0] = rd32(board, rec + POS_X);
    ctx->d[1] = rd32(board, rec + POS_Y);
    ctx->d[5] = frame;
    ctx->a[0] = SPRITES;
  };
  position();
  ctx->d[2] = rd32(board, rec + POS_Z);
  kr::w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_02B28C));
  kr::enemy_damage::colour(board, ctx, rec);
  position();
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_02DA84));
  const uint16_t sx = uint16_t(ctx->d[0]), sy = uint16_t(ctx->d[1]);
  wr16(board, rec + SCREEN_X, sx);
  wr16(board, rec + SCREEN_Y, sy);

  if (int8_t(rd8(board, rec + HOLD)) < 0 && (uint16_t(sx + 126) > 252 || uint16_t(sy + 272) > 544)) {
    wr16(board, rec + TYPE, 0);
    return kr::rts(ctx);
  }

  const int16_t step = int16_t(rd16(board, rec + EFFECT_STEP));
  if (step > 3) {
    wr16(board, rec + EFFECT_STEP, 0xFFFF);
  } else if (step >= 0) {
    kr::w(ctx->d[3]) = step == 0 ? 0 : step == 3 ? 16 : 2;
    ctx->d[0] = rd32(board, rec + POS_X);
    ctx->d[1] = rd32(board, rec + POS_Y);
    ctx->d[5] = frame;
    ctx->a[0] = EFFECT_SPRITES;
    kr::w(ctx->d[7]) = uint16_t(step + 1);
    wr16(board, rec + EFFECT_STEP, uint16_t(step + 1));
  }
  return kr::rts(ctx);
}
