// Two concentric rings of eight members around a large enemy, turning in
// opposite directions. A member waits on its timer, is launched with an
// effect object and sound 49, flies outward and away in depth, and once deep
// enough leaves the ring as an enemy of its own.
//
// The launch sounds are made after all sixteen members have stepped: every
// give-up of the ring step is then known before the first byte reaches the
// sound ring, and the bytes it receives are the same, in the same order.
#include <cstdint>

#include "game/enemies2/kr_large_enemy.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::large_enemy;

constexpr uint32_t RING_ANGLE_OUTER = 176, RING_ANGLE_INNER = 178;
constexpr uint32_t RING_SPIN = 288;
constexpr uint32_t CENTRE_OUTER = 316, CENTRE_INNER = 320;
constexpr uint32_t INNER_RADIUS = 336;
constexpr uint32_t MEMBERS = 352, INNER_MEMBERS = 128, MEMBER_SIZE = 16;
constexpr uint32_t LEFT_COUNT = 632;
constexpr uint32_t LEFT_DEPTH = 648, LEFT_X = 652, LEFT_Y = 654, LEFT_ATTR = 656, LEFT_ZOOM = 738;
constexpr uint32_t LAST_ZOOM = 758, OUTER_RADIUS = 760;
constexpr uint32_t FRAME_COUNTERS[2] = {762, 764};

// ring_member fields.
constexpr uint32_t FRAME = 0, TIMER = 2, GROWTH = 4, GONE = 6, DEPTH_SPEED = 8, DEPTH = 12;

constexpr uint16_t EFFECT = 30, LEFT_ENEMY = 62;
constexpr uint16_t LAUNCH_SOUND = 49;
constexpr int32_t RING_DY = 4096;
constexpr int32_t LEAVING_DEPTH = 0x4000;
// The spawned enemy's fields.
constexpr uint32_t ENEMY_OWNER = 136, ENEMY_FRAME = 98;

// What differs between the two rings' copies of the member step.
struct ring {
  uint32_t member_offset, angle, centre;
  int32_t launch_radius, launch_dz;
  int32_t zoom_dividend;
  int16_t frame_turn;
  uint32_t sprites;
  uint32_t enemy_param_bits;
  // Return addresses: sine, cosine and allocation at the launch, the sound
  // request, the ring sine and cosine, the leaving step and its allocation,
  // the sprite request.
  uint32_t launch_sin, launch_cos, launch_alloc, sound, sin, cos, leave, leave_alloc, draw;
};
constexpr ring OUTER{0,          RING_ANGLE_OUTER, CENTRE_OUTER, 72,       4864,     78848,    1,
                     0xC1CE6,    0,                0x0592FC,     0x059318, 0x05934A, 0x05935A, 0x059432,
                     0x059446,   0x059464,         0x059758,     0x059474};
constexpr ring INNER{INNER_MEMBERS, RING_ANGLE_INNER, CENTRE_INNER, 56,       7936,     81664,    -1,
                     0xC1E66,       0x01000000,       0x0594A4,     0x0594C0, 0x0594F2, 0x059502, 0x0595D4,
                     0x0595EA,      0x05960A,         0x0597D4,     0x05961A};

// The launch sounds of this call, by the return address of their request:
// at most one per member.
struct sounds {
  uint32_t ret[16];
  unsigned count = 0;
  void push_back(uint32_t r) { ret[count++] = r; }
};

// The allocation rule over 48 slots of a pool, called with return ret.
void allocate_slot(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, const pools::range &pool) {
  pools::allocate_call(m, c, ret, pool);
}

void add_word(q7mem_t *m, uint32_t a, int16_t v) { wr16(m, a, uint16_t(rd16(m, a) + v)); }

// A waiting member's zoom and frame: its place in the ring and a step of
// the ring angle.
void waiting(q7mem_t *m, tvn_ctx_t *c, uint16_t o) {
  w(c->d[4]) = rd16(m, c->a[4] + SHRINK);
  w(c->d[1]) = uint16_t((c->d[7] >> 4) & 0x38);
  w(c->d[5]) = uint16_t(uint16_t(c->d[1]) + ((o >> 4) & 7));
}

// The launch: an effect object thrown outward along the member's direction.
int launch(q7mem_t *m, tvn_ctx_t *c, const ring &r, uint16_t a, sounds &pending) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = uint16_t(a & 0x3FF);
  w(c->d[2]) = uint16_t(a & 0x3FF);
  KR_TRY(call(m, c, r.launch_sin, Kr_00A3F6));
  c->d[6] = uint32_t(r.launch_radius * (int32_t(c->d[0]) >> 6));
  c->d[1] = rd32(m, rec + POS_Y) + c->d[6] + uint32_t(RING_DY);
  w(c->d[0]) = uint16_t(a & 0x3FF);
  KR_TRY(call(m, c, r.launch_cos, Kr_00A454));
  c->d[5] = uint32_t(r.launch_radius * (int32_t(c->d[0]) >> 6));
  c->d[0] = c->d[5] + rd32(m, rec + POS_X);
  const uint32_t z = rd32(m, rec + POS_Z);
  c->d[2] = z + uint32_t(r.launch_dz);
  w(c->d[3]) = EFFECT;
  c->d[4] = uint32_t(rd16(m, rec + SPRITE_ATTR)) << 16 | ((int32_t(z) >> 8) & 0xFFFF);
  movem_push<4>(m, c, 7, D(5) | D(6));
  allocate_slot(m, c, r.launch_alloc, pools::EFFECTS);
  movem_pop<4>(m, c, 7, D(5) | D(6));
  if (!c->a[1]) {
    wr16(m, ENEMY_SHOT_CANCEL, 0xFFFF);
    return 0;
  }
  if (!sound::request_covered<sound::VOICE_START>(m, LAUNCH_SOUND)) return -1;
  pending.push_back(r.sound);
  if (r.frame_turn > 0) {
    c->d[0] = rd32(m, rec + VEL_Z);
    wr32(m, c->a[1] + VEL_Z, 0);
  } else {
    wr32(m, rec + VEL_Z, 0);
  }
  c->d[5] = uint32_t(int32_t(c->d[5]) >> 7);
  c->d[6] = uint32_t(int32_t(c->d[6]) >> 7);
  wr32(m, c->a[1] + VEL_X, c->d[5]);
  wr32(m, c->a[1] + VEL_Y, c->d[6]);
  return 0;
}

// The member leaves the ring: an enemy of its own where it was drawn.
void leave(q7mem_t *m, tvn_ctx_t *c, const ring &r, uint32_t member, uint16_t o) {
  const uint32_t rec = c->a[4];
  push32(m, c, r.leave);
  wr8(m, member + GONE, 255);
  add_word(m, rec + LEFT_COUNT, 1);
  wr16(m, rec + LEFT_X, uint16_t(c->d[0]));
  wr16(m, rec + LEFT_Y, uint16_t(c->d[1]));
  wr32(m, rec + LEFT_DEPTH, c->d[2]);
  wr16(m, rec + LEFT_ATTR, uint16_t(c->d[3]));
  wr16(m, rec + LEFT_ZOOM, uint16_t(c->d[4]));
  const int32_t n = int16_t(uint16_t((int32_t(c->d[2]) >> 8) + 256));
  c->d[0] = rd32(m, CAMERA_X) + uint32_t(n * int16_t(c->d[0]));
  c->d[1] = uint32_t(n * int16_t(c->d[1]));
  c->d[3] = LEFT_ENEMY;
  c->d[4] = (uint32_t(uint16_t(o + uint16_t(c->d[7])))) | r.enemy_param_bits;
  allocate_slot(m, c, r.leave_alloc, pools::LAST_ENEMIES);
  if (c->a[1]) {
    wr32(m, c->a[1] + VEL_Z, rd32(m, member + DEPTH_SPEED));
    wr16(m, c->a[1] + SCREEN_X, rd16(m, rec + LEFT_X));
    wr16(m, c->a[1] + SCREEN_Y, rd16(m, rec + LEFT_Y));
    wr32(m, c->a[1] + ENEMY_OWNER, rec);
    wr16(m, c->a[1] + ENEMY_FRAME, uint16_t(c->d[5]));
  }
  w(c->d[0]) = rd16(m, rec + LEFT_X);
  w(c->d[1]) = rd16(m, rec + LEFT_Y);
  c->d[2] = rd32(m, rec + LEFT_DEPTH);
  w(c->d[3]) = rd16(m, rec + LEFT_ATTR);
  w(c->d[4]) = rd16(m, rec + LEFT_ZOOM);
  rts(c);
}

// One member's step: A3 = the outer member of this place, D7 = 128k.
int update_member(q7mem_t *m, tvn_ctx_t *c, const ring &r, sounds &pending) {
  const uint32_t rec = c->a[4];
  const uint32_t member = c->a[3] + r.member_offset;
  if (rd8(m, member + GONE)) return 0;
  const uint16_t o = uint16_t(rd16(m, rec + r.angle) >> 4);
  const uint16_t a = uint16_t(uint16_t(c->d[7]) + o);

  const uint16_t timer = rd16(m, member + TIMER);
  if (timer != 0) {
    wr16(m, member + TIMER, uint16_t(timer - 1));
    if (timer - 1 == 0) KR_TRY(launch(m, c, r, a, pending));
    waiting(m, c, o);
    wr16(m, member + FRAME, uint16_t(c->d[5]));
  } else {
    add_word(m, member + GROWTH, 2);
    const uint32_t speed = rd32(m, member + DEPTH_SPEED) + 8;
    wr32(m, member + DEPTH_SPEED, speed);
    c->d[0] = speed;
    wr32(m, member + DEPTH, rd32(m, member + DEPTH) + speed);
    w(c->d[5]) = uint16_t((rd16(m, member + FRAME) + r.frame_turn) & 63);
    wr16(m, member + FRAME, uint16_t(c->d[5]));
    c->d[0] = uint32_t(int32_t(rd32(m, member + DEPTH)) >> 8);
    w(c->d[0]) = uint16_t(uint16_t(c->d[0]) + 256);
    if (uint16_t(c->d[0]) == 0) return -1;
    c->d[1] = uint32_t(r.zoom_dividend);
    divs_w(c, c->d[1], uint16_t(c->d[0]));
    // An overflowing quotient leaves the dividend and sets V.
    if (c->sr & CC_V) {
      c->d[4] = 0;
    } else {
      const int16_t zoom = int16_t(256 - int16_t(c->d[1]));
      if (zoom < 0)
        c->d[4] = 0;
      else
        w(c->d[4]) = uint16_t(zoom);
    }
  }

  // Projected from the member's depth.
  wr16(m, member + FRAME, uint16_t(c->d[5]));
  wr16(m, rec + LAST_ZOOM, uint16_t(c->d[4]));
  const uint32_t depth = rd32(m, member + DEPTH);
  c->d[2] = uint32_t(int32_t(depth) >> 8);
  if (uint16_t(c->d[2]) == 0xFF00) return -1;
  w(c->d[2]) = uint16_t(uint16_t(c->d[2]) + 256);
  c->d[0] = rd32(m, rec + POS_X) - rd32(m, CAMERA_X);
  divs_w(c, c->d[0], uint16_t(c->d[2]));
  c->d[1] = rd32(m, rec + POS_Y) + uint32_t(RING_DY);
  divs_w(c, c->d[1], uint16_t(c->d[2]));
  const uint16_t cx = uint16_t(c->d[0]), cy = uint16_t(c->d[1]);
  wr16(m, rec + r.centre, cx);
  wr16(m, rec + r.centre + 2, cy);
  c->d[3] = uint32_t(int32_t(int16_t(rd16(m, member + GROWTH))) * int16_t(256 - uint16_t(c->d[4])));
  w(c->d[3]) = uint16_t(int16_t(c->d[3]) >> 8);

  w(c->d[5]) = uint16_t((rd16(m, member + FRAME) + r.frame_turn) & 63);
  wr16(m, member + FRAME, uint16_t(c->d[5]));
  int16_t radius;
  if (r.frame_turn > 0) {
    wr16(m, rec + OUTER_RADIUS, uint16_t(c->d[3]));
    radius = int16_t(c->d[3]);
  } else {
    radius = int16_t(rd16(m, rec + INNER_RADIUS));
  }

  // On the ring at the member's angle.
  w(c->d[0]) = uint16_t(a & 0x3FF);
  w(c->d[6]) = uint16_t(a & 0x3FF);
  KR_TRY(call(m, c, r.sin, Kr_00A3F6));
  c->d[0] = uint32_t((int32_t(radius) * int16_t(int32_t(c->d[0]) >> 6)) >> 8);
  w(c->d[1]) = uint16_t(cy + uint16_t(c->d[0]));
  w(c->d[0]) = uint16_t(a & 0x3FF);
  KR_TRY(call(m, c, r.cos, Kr_00A454));
  c->d[0] = uint32_t((int32_t(radius) * int16_t(int32_t(c->d[0]) >> 6)) >> 8);
  w(c->d[0]) = uint16_t(cx + uint16_t(c->d[0]));
  c->d[2] = depth;
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);

  if (int32_t(depth) >= LEAVING_DEPTH) leave(m, c, r, member, o);

  c->a[0] = r.sprites;
  movem_push<4>(m, c, 7, D(7) | A(3));
  KR_TRY(call(m, c, r.draw, Kr_029A60));
  movem_pop<4>(m, c, 7, D(7) | A(3));
  return 0;
}

}  // namespace

int Kr_059296(q7mem_t *board, tvn_ctx_t *ctx) {
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  for (uint32_t at : FRAME_COUNTERS) add_word(m, rec + at, 1);
  const int16_t spin = int16_t(rd16(m, rec + RING_SPIN));
  w(c->d[0]) = 0;
  if (spin != 0) {
    const int16_t slower = int16_t(spin < 0 ? spin + 1 : spin - 1);
    wr16(m, rec + RING_SPIN, uint16_t(slower));
    w(c->d[0]) = uint16_t(slower);
  }
  const uint16_t turn = uint16_t(c->d[0]);
  wr16(m, rec + RING_ANGLE_OUTER, uint16_t((rd16(m, rec + RING_ANGLE_OUTER) + turn) & 0x7FF));
  wr16(m, rec + RING_ANGLE_INNER, uint16_t((rd16(m, rec + RING_ANGLE_INNER) - turn) & 0x7FF));

  sounds pending;
  c->a[3] = rec + MEMBERS;
  c->d[7] = 0;
  for (int k = 0; k < 8; k++) {
    for (const ring *r : {&OUTER, &INNER}) {
      push32(m, c, RETURN_UNREAD);
      KR_TRY(update_member(m, c, *r, pending));
      rts(c);
    }
    c->a[3] += MEMBER_SIZE;
    c->d[7] += 128;
  }

  // The launch sounds, each as its member's step made it: the code word
  // pushed, the request, the word dropped.
  uint16_t index = rd16(m, sound::RING_INDEX);
  for (unsigned n = 0; n < pending.count; n++) {
    const uint32_t ret = pending.ret[n];
    push16(m, c, LAUNCH_SOUND);
    push32(m, c, ret);
    KR_TRY(sound::request_from<sound::VOICE_START>(m, c, index));
    c->a[7] += 2;
  }
  return rts(c);
}
