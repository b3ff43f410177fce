// The item carrier in flight: it sways about its centre line while sinking
// down the screen, flashes when hit and, shot down, pays 100 points, drops
// its item and breaks up. The carried item is drawn under it.
#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/backgrounds/kr_ground.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_item_carrier.h"
#include "game/objects/kr_item_frame.h"
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::carrier;

constexpr uint32_t BODY_DEFINITIONS = 0x2890C;  // longs by frame
constexpr uint32_t BODY_DRAW = 0x323F6;
constexpr uint32_t CARRIED_EMITTER = 0x2CE84;
constexpr uint32_t POINTS = 0x100;  // 100, packed decimal
constexpr uint16_t FLASH_COLOUR = 2;
constexpr uint8_t VELOCITY_ITEM = 4;  // the item type launched with a velocity here

int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }

// The sway about the centre line and the sink toward its speed, faster
// once well up the screen.
void fly(q7mem_t *m, uint32_t o) {
  const uint8_t phase = uint8_t(rd8(m, o + SWAY_PHASE) + 1);
  wr8(m, o + SWAY_PHASE, phase);
  // X is rebuilt from the fixed centre line on each step instead of being accumulated, so the sway
  // cannot drift. The phase byte wraps from 255 to 0, which closes the cycle after 256 steps.
  wr32(m, o + object::POS_X, uint32_t(at(m, o + SWAY_CENTRE) + (angles::sine(m, phase) >> 3)));
  const int32_t y = at(m, o + object::POS_Y), vy = at(m, o + object::VEL_Y);
  const int32_t t = y <= -0xA000 ? -384 : -112;
  // Closes a sixteenth of the gap per step: from -2016 toward -112 the gap is 1904, so 119 is
  // added and the speed becomes -1897. The shift rounds down, so a gap of 1 to 15 adds nothing and
  // the speed settles at -127.
  const int32_t nvy = vy + ((t - vy) >> 4);
  wr32(m, o + object::VEL_Y, uint32_t(nvy));
  wr32(m, o + object::POS_Y, uint32_t(y + nvy));
}

// The dropped item of type 4 leaves at the carrier's own speed, turned
// toward a point below the screen's middle.
int launch_velocity_item(q7mem_t *m, tvn_ctx_t *c, uint32_t slot, uint32_t d5, uint32_t d6) {
  c->d[0] = rd32(m, slot + items::POS_X);
  c->d[1] = rd32(m, slot + items::POS_Y);
  c->d[2] = 0;
  c->d[3] = 0x1000;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00AFA4));
  // The angle call works in the same registers, so the values D5 and D6 held on entry to the frame
  // are put back. D5's low byte turns the aimed angle, wrapping at 256, and D6's low word is the
  // speed.
  c->d[5] = d5;
  c->d[6] = d6;
  b(c->d[5]) = uint8_t(uint8_t(c->d[5]) + uint8_t(c->d[0]));
  const uint8_t a = uint8_t(c->d[5]);
  const int32_t speed = int16_t(c->d[6]);
  wr32(m, slot + items::VEL_X, uint32_t((speed * angles::cosine(m, a)) >> 6));
  wr32(m, slot + items::VEL_Y, uint32_t(((angles::sine(m, a) * speed) >> 6) + 512));
  return 0;
}

int destroyed(q7mem_t *m, tvn_ctx_t *c, uint32_t o, uint16_t damage, uint32_t d5, uint32_t d6) {
  c->d[0] = POINTS;
  w(c->d[1]) = damage;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  const uint8_t type = rd8(m, o + object::SPAWN_PARAM);
  if (type != 0) {
    const uint32_t slot = items::drop(m, type, rd32(m, o + object::POS_X), rd32(m, o + object::POS_Y), 0);
    // A zero slot means that nothing was dropped, so there is nothing to launch.
    if (slot && type == VELOCITY_ITEM) KR_TRY(launch_velocity_item(m, c, slot, d5, d6));
  }
  // Scales the 0 to 31 flight counter to the 0 to 7 range that the break-up steps through; 31
  // becomes 7.
  wr16(m, o + ANIM, uint16_t(rd16(m, o + ANIM) >> 2));
  wr16(m, o + SPREAD, 0);
  wr32(m, o + object::STATE_ROUTINE, BREAK_UP);
  return Kr_028894(m, c);
}

// The place of the carrier's sprites: D0, D1 its position.
void at_carrier(q7mem_t *m, tvn_ctx_t *c, uint32_t o) {
  c->d[0] = rd32(m, o + object::POS_X);
  c->d[1] = rd32(m, o + object::POS_Y);
}

}  // namespace

int Kr_028758(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t o = ctx->a[4];
  // Saved before the calls and drawing below reuse both registers; only the launch of a type 4
  // item needs them.
  const uint32_t d5 = ctx->d[5], d6 = ctx->d[6];
  fly(board, o);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_025656));
  const uint16_t damage = uint16_t(ctx->d[1]);
  if (damage != 0) {
    const int16_t hp = int16_t(rd16(board, o + object::HIT_POINTS) - (damage & 0x3FFF));
    wr16(board, o + object::HIT_POINTS, uint16_t(hp));
    // Exactly zero hit points still survives. From the starting 47, hits of 16 leave 31, then 15,
    // then -1, which destroys it.
    if (hp < 0) return destroyed(board, ctx, o, damage, d5, d6);
    // Restarts only once the flash has run out, so steady fire makes the carrier blink instead of
    // holding the flash colour.
    if (int16_t(rd16(board, o + object::HIT_FLASH)) < 0) wr16(board, o + object::HIT_FLASH, 1);
  }

  const uint16_t anim = uint16_t((rd16(board, o + ANIM) + 1) & 31);
  wr16(board, o + ANIM, anim);
  const uint16_t parity = rd16(board, kr::FRAME_PARITY);
  // Parity picks within a pair of definitions and the pair changes every four frames: counter 31
  // with parity 1 gives 15.
  const uint16_t k = uint16_t(parity + 2 * (anim >> 2));
  const int16_t flash = int16_t(rd16(board, o + object::HIT_FLASH));
  if (flash >= 0) wr16(board, o + object::HIT_FLASH, uint16_t(flash - 1));
  at_carrier(board, ctx, o);
  w(ctx->d[3]) = flash > 0 ? FLASH_COLOUR : items::ITEM_COLOUR;
  w(ctx->d[5]) = k;
  ctx->a[0] = rd32(board, BODY_DEFINITIONS + 4u * k);
  push32(board, ctx, RETURN_UNREAD);
  flat::emit_flat<flat::C, BODY_DRAW, flat::zoom::none, flat::refused::keep_a1>(board, ctx);
  // The draw leaves the screen y in D1, so it must be stored before at_carrier reloads that
  // register.
  wr16(board, o + object::SCREEN_Y, uint16_t(ctx->d[1]));

  at_carrier(board, ctx, o);
  ctx->d[2] = rd32(board, o + object::POS_Z);
  w(ctx->d[5]) = uint16_t(k | 1);
  ctx->a[0] = rd32(board, BODY_DEFINITIONS + 4u * (k | 1));
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02BE42));

  if (parity == 0) {
    // The high word is the frame and the low word a fraction, so each frame lasts two passes. With
    // 8 frames, 0x78000 steps to 0x80000 and wraps to 0.
    uint32_t anim_item = rd32(board, o + ITEM_ANIM) + 0x8000;
    const uint16_t frames = rd16(board, o + ITEM_FRAMES);
    if (uint16_t(anim_item >> 16) >= frames) anim_item -= uint32_t(frames) << 16;
    wr32(board, o + ITEM_ANIM, anim_item);
    if (rd32(board, o + ITEM_EMITTER) != CARRIED_EMITTER) return -1;
    at_carrier(board, ctx, o);
    // The counter was already lowered above, so zero here still means flashing, which matches the
    // body's colour.
    w(ctx->d[3]) = int16_t(rd16(board, o + object::HIT_FLASH)) < 0 ? items::ITEM_COLOUR : FLASH_COLOUR;
    w(ctx->d[5]) = uint16_t(anim_item >> 16);
    ctx->a[0] = rd32(board, o + ITEM_DEFINITION);
    push32(board, ctx, RETURN_UNREAD);
    flat::emit_flat<flat::C, draw::ONE_FRAME, flat::zoom::none, flat::refused::keep_a1>(board, ctx);
  }

  // The unsigned sum tests both edges at once: y from -272 to 272 stays, while -273 wraps to 65535
  // and clears the type, as the end of the break-up does.
  if (uint16_t(rd16(board, o + object::SCREEN_Y) + 272) > 544 || rd8(board, items::ITEMS_PAUSED) & 0x80)
    wr16(board, o + object::TYPE, 0);
  return kr::rts(ctx);
}
