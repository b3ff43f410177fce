// The boss's geometry each frame: every present part's radius and angles
// eased toward their targets and its link, pivot, tip and head offsets and
// its direction from the body worked out; thrown and falling shards moved;
// forming parts counted down.
#include "game/enemies2/kr_rotor_boss.h"
#include "game/system/kr_game_globals.h"

namespace {

using namespace kr;
using namespace kr::rotor_boss;

// Works in four passes over the parts and shards of the boss in A4. The first eases each part's
// radius, orbit and arm, then builds its pivot, links, tip and head from the eased values. The
// second slows thrown shards and turns those whose timer ends into falling ones, which the third
// moves in the same call. The last counts down forming parts. D7 and A3 carry the current index
// and record, and a nonzero result ends the call at once.
constexpr uint32_t CAMERA_X = 0x405698, GROUND_SCROLL_DY = 0x4056B4;

// D0.w eased toward the byte target D2.w in its high byte: half the way,
// at most D1.w, snapping within one step.
void sub_09A626(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  // The return address goes below the stack top without moving A7, as a finished call would leave
  // it.
  wr32(m, c->a[7] - 4, ret);
  // A target byte of 0x20 becomes 0x2000. From 0x1000 with a limit of 0x200, half the gap is
  // 0x800, so the step is cut to 0x200.
  const uint16_t target = uint16_t(c->d[2] << 8), cur = uint16_t(c->d[0]), limit = uint16_t(c->d[1]);
  w(c->d[2]) = target;
  const int16_t diff = int16_t(target - cur);
  if (diff >= 0) {
    if (diff <= 1) {
      w(c->d[0]) = target;
      return;
    }
    const uint16_t half = uint16_t(diff >> 1);
    w(c->d[3]) = half;
    w(c->d[0]) = uint16_t(cur + (half <= limit ? half : limit));
    return;
  }
  const int16_t d = int16_t(cur - target);
  if (d <= 1) {
    w(c->d[0]) = target;
    return;
  }
  const uint16_t half = uint16_t(d >> 1);
  w(c->d[3]) = half;
  w(c->d[0]) = uint16_t(cur - (half <= limit ? half : limit));
}

// D0.w, a 14-bit angle, eased the short way toward the 10-bit target D2.w.
void sub_09A5D2(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  wr32(m, c->a[7] - 4, ret);
  const uint16_t target = uint16_t(c->d[2] << 4), cur = uint16_t(c->d[0]), limit = uint16_t(c->d[1]);
  w(c->d[2]) = target;
  // The gap is taken modulo a full turn of 0x4000: from 0x3F00 to 0x0100 it is 0x200, so the angle
  // climbs through 0.
  uint16_t d = uint16_t((target - cur) & 0x3FFF);
  if (d < 0x2000) {
    if (d <= 1) {
      w(c->d[0]) = target;
      return;
    }
    const uint16_t half = uint16_t(d >> 1);
    w(c->d[3]) = half;
    w(c->d[0]) = uint16_t((cur + (half <= limit ? half : limit)) & 0x3FFF);
    return;
  }
  // Reached for gaps of half a turn or more, so an exact 0x2000 turns downward.
  d = uint16_t((cur - target) & 0x3FFF);
  if (d <= 1) {
    w(c->d[0]) = target;
    return;
  }
  const uint16_t half = uint16_t(d >> 1);
  w(c->d[3]) = half;
  w(c->d[0]) = uint16_t((cur - (half <= limit ? half : limit)) & 0x3FFF);
}

// One field eased: current word at field, limit at the body's rate, target.
template <void (*Ease)(q7mem_t *, tvn_ctx_t *, uint32_t)>
void ease(q7mem_t *m, tvn_ctx_t *c, uint32_t field, uint32_t rate, uint32_t target, uint32_t ret) {
  w(c->d[0]) = rd16(m, field);
  w(c->d[1]) = rd16(m, rate);
  w(c->d[2]) = rd16(m, target);
  Ease(m, c, ret);
  wr16(m, field, uint16_t(c->d[0]));
}

// The 10-bit sine and cosine routines, D0 in and out.
int32_t cosine(q7mem_t *m, tvn_ctx_t *c, uint16_t a) {
  w(c->d[0]) = a;
  call(m, c, RETURN_UNREAD, Kr_00A454);
  return int32_t(c->d[0]);
}
int32_t sine(q7mem_t *m, tvn_ctx_t *c, uint16_t a) {
  w(c->d[0]) = a;
  call(m, c, RETURN_UNREAD, Kr_00A3F6);
  return int32_t(c->d[0]);
}

// Rounds down to a multiple of 256: 0x1FF gives 0x100, and -1 gives -256.
uint32_t clear_low(int32_t v) { return uint32_t(v) & ~0xFFu; }

// DIVS.W whose quotient, or the undivided low word on overflow, is then
// sign-extended.
uint32_t divs_extended(tvn_ctx_t *c, uint32_t v, uint16_t divisor) {
  divs_w(c, v, divisor);
  return sx16(v);
}

// Expects the body in A4 and part k in A3. The easing comes first because the offsets below are
// built from the new radius and angles.
int part_geometry(q7mem_t *m, tvn_ctx_t *c, unsigned k) {
  using namespace object;
  const uint32_t rec = c->a[4], p = c->a[3];
  ease<sub_09A626>(m, c, p + RADIUS, rec + TURN_RATES, p + TARGET_RADIUS, 0x098C60);
  ease<sub_09A5D2>(m, c, p + ORBIT, rec + TURN_RATES + 2, p + TARGET_ORBIT, 0x098C74);
  ease<sub_09A5D2>(m, c, p + ARM, rec + TURN_RATES + 4, p + TARGET_ARM, 0x098C88);

  // Only the radius's signed high byte counts here; the low byte is a fraction that lets the
  // easing move in finer steps.
  const int32_t r = int8_t(rd8(m, p + RADIUS));
  const uint16_t a = uint16_t(rd16(m, p + ORBIT) >> 4);
  const int32_t oc = cosine(m, c, a), os = sine(m, c, a);
  const int32_t P = r * int16_t(oc >> 6), Q = r * int16_t(os >> 6);
  const uint16_t b = uint16_t(rd16(m, p + ARM) >> 4);
  const int32_t ac = cosine(m, c, b), as = sine(m, c, b);
  // The pivot is the radius vector plus an eighth of the arm vector.
  const uint32_t px = clear_low(P) + clear_low(ac >> 3), py = clear_low(Q) + clear_low(as >> 3);
  wr32(m, p + PIVOT, px);
  wr32(m, p + PIVOT + 4, py);
  // A quarter of the radius vector.
  wr32(m, p + LINK_STEP, clear_low(P >> 2));
  wr32(m, p + LINK_STEP + 4, clear_low(Q >> 2));

  // The direction from the base point, projected, to the part.
  const uint32_t X = rd32(m, rec + POS_X) + base_x(m, k), Y = rd32(m, rec + POS_Y) + base_y(m, k);
  // The divisor grows with z: 0 gives 64, and 0x4000 gives 128, which halves the quotients.
  uint32_t V = uint32_t(int32_t(rd32(m, rec + POS_Z)) >> 8);
  w(V) = uint16_t(V + 64);
  // DIVS by zero raises an exception on the 68000, so this case is turned away before the
  // divisions.
  if (uint16_t(V) == 0) return -1;
  const uint32_t camera = rd32(m, CAMERA_X);
  c->d[0] = divs_extended(c, X - camera, uint16_t(V));
  c->d[1] = divs_extended(c, Y, uint16_t(V));
  c->d[2] = uint32_t(int32_t(X + px - camera) >> 3);
  c->d[3] = uint32_t(int32_t(Y + py) >> 3);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00AFA4));
  wr16(m, p + DIRECTION, uint8_t(c->d[0]));

  // Tip at 25/64 of the arm vector, head at 5/8.
  wr32(m, p + TIP, px + clear_low((ac >> 1) - (ac >> 3) + (ac >> 6)));
  wr32(m, p + TIP + 4, py + clear_low((as >> 1) - (as >> 3) + (as >> 6)));
  // A part without a head, or with its head held, keeps its stored head offset, angle and recoil
  // count.
  if (rd8(m, p + HEADLESS) != 0 || rd8(m, p + HEAD_HOLD) != 0) return 0;
  // The pivot already holds an eighth of the arm, so the head sits about three quarters of the way
  // along it.
  uint32_t hx = px + clear_low((ac >> 1) + (ac >> 3)), hy = py + clear_low((as >> 1) + (as >> 3));
  const uint16_t recoil = rd16(m, p + RECOIL_COUNT);
  if (recoil != 0) {
    const int32_t L = int16_t(rd16(m, RECOIL_TABLE + 2 * sx16(recoil)));
    wr16(m, p + RECOIL_COUNT, uint16_t(recoil - 1));
    // 512 is half of a 1024-step turn, so a positive table length pushes the head back from where
    // it points: 256 becomes 768.
    const uint16_t h = uint16_t((rd16(m, p + HEAD) >> 4) + 512);
    const int32_t hc = cosine(m, c, h), hs = sine(m, c, h);
    hx += clear_low(L * int16_t(hc >> 6));
    hy += clear_low(L * int16_t(hs >> 6));
  }
  wr32(m, p + HEAD_OFFSET, hx);
  wr32(m, p + HEAD_OFFSET + 4, hy);
  // Eased last, so the recoil above used the head angle from before this step.
  ease<sub_09A5D2>(m, c, p + HEAD, rec + TURN_RATES + 6, p + TARGET_HEAD, 0x098E38);
  return 0;
}

void add_velocity(q7mem_t *m, uint32_t s) {
  for (uint32_t a = 0; a < 8; a += 4) wr32(m, s + SHARD_POS + a, rd32(m, s + SHARD_POS + a) + rd32(m, s + SHARD_VEL + a));
}

}  // namespace

int Kr_098C3E(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    ctx->a[3] = part_at(rec, k);
    // Unsigned, so negative status words are skipped along with those above 1; forming parts, at
    // 1, still get geometry.
    if (rd16(board, ctx->a[3] + PART_STATUS) > 1) continue;
    KR_TRY(part_geometry(board, ctx, k));
  }

  const bool inert = rd16(board, rec + BODY_INERT) != 0;
  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    const uint32_t s = ctx->a[3] = shard_at(rec, k);
    if (rd8(board, s + SHARD_STATE) != THROWN) continue;
    if (inert) return -1;  // the thrown shard's handling there is the interpreter's
    const uint8_t timer = rd8(board, s + SHARD_TIMER);
    if (timer >= 28) return -1;
    // Both velocities lose the x velocity's sixteenth.
    const uint32_t vx = rd32(board, s + SHARD_VEL);
    ctx->d[0] = uint32_t(int32_t(vx) >> 4);
    ctx->d[1] = uint32_t(int32_t(rd32(board, s + SHARD_VEL + 4)) >> 4);
    wr32(board, s + SHARD_VEL, vx - ctx->d[0]);
    wr32(board, s + SHARD_VEL + 4, rd32(board, s + SHARD_VEL + 4) - ctx->d[0]);
    wr8(board, s + SHARD_TIMER, uint8_t(timer - 1));
    if (timer == 1) {
      wr8(board, s + SHARD_STATE, FALLING);
      const uint32_t rng = rd32(board, RNG_STATE);
      // Rotating by k gives each shard different bits of one random long. Shard 0 is taken apart
      // because a 32-bit shift by 32 is undefined in C++.
      const uint32_t R = k ? (rng >> k | rng << (32 - k)) : rng;
      // The fall lasts 50 to 81 steps, the first of them taken by the next loop in this same call.
      wr8(board, s + SHARD_TIMER, uint8_t((R & 0x1F) + 50));
      wr16(board, s + SHARD_SPIN, (k & 1) ? uint16_t(-64) : 64);
      wr16(board, s + SHARD_FALL, 0);
    }
    add_velocity(board, s);
  }

  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    const uint32_t s = ctx->a[3] = shard_at(rec, k);
    if (rd8(board, s + SHARD_STATE) != FALLING) continue;
    const int32_t vx = int32_t(rd32(board, s + SHARD_VEL)), vy = int32_t(rd32(board, s + SHARD_VEL + 4));
    const int32_t scroll = int32_t(rd32(board, GROUND_SCROLL_DY));
    wr32(board, s + SHARD_VEL, uint32_t(vx) - uint32_t(vx >> 6));
    // The y velocity closes a 64th of its gap to the ground scroll: from 0 toward 0x4000 it gains
    // 0x100.
    wr32(board, s + SHARD_VEL + 4, uint32_t(vy) + uint32_t(int32_t(uint32_t(scroll) - uint32_t(vy)) >> 6));
    const uint16_t spin = rd16(board, s + SHARD_SPIN);
    for (uint32_t a = 0; a < 4; a += 2) wr16(board, s + SPIN_WORDS + a, uint16_t(rd16(board, s + SPIN_WORDS + a) + spin));
    add_velocity(board, s);
    // The fall speed grows before it is added, so from 0 the depth gains 8, then 16, then 24.
    const uint32_t fall = rd32(board, s + SHARD_FALL) + 8;
    wr32(board, s + SHARD_FALL, fall);
    wr32(board, s + SHARD_DEPTH, rd32(board, s + SHARD_DEPTH) + fall);
    const uint8_t timer = uint8_t(rd8(board, s + SHARD_TIMER) - 1);
    wr8(board, s + SHARD_TIMER, timer);
    if (timer == 0) wr8(board, s + SHARD_STATE, SPENT);
  }

  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    const uint32_t p = ctx->a[3] = part_at(rec, k);
    if (rd16(board, p + PART_STATUS) != 1) continue;
    const uint16_t t = rd16(board, p + FORM_TIMER);
    // Tested before the countdown, so a timer of 2 keeps the part forming through two calls and
    // the third sets its status to 0.
    if (t == 0)
      wr16(board, p + PART_STATUS, 0);
    else
      wr16(board, p + FORM_TIMER, uint16_t(t - 1));
  }
  ctx->d[7] = COUNT;
  ctx->a[3] = rec + SHARDS;
  return rts(ctx);
}
