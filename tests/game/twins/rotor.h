/* The rotating-part boss as its twins and case generators see it: the
   record with its four parts and four shards, and the ROM tables they read
   (plain defines for both; the twins take them through rotor.inc), then
   the cases' helpers. */
#ifndef TVN_TWIN_ROTOR_H
#define TVN_TWIN_ROTOR_H

#include "pools.h"

/* The body (A4). */
#define RT_HIT_POINTS 54   /* word */
#define RT_PARTS_SHOWN 100 /* word */
#define RT_ALT_SPRITE 102  /* word */
#define RT_PART_COLOUR 106 /* word */
#define RT_BASE_X 108      /* long: the part being drawn */
#define RT_BASE_Y 112
#define RT_RATES 124       /* 4 words: radius, orbit, arm, head */
#define RT_INERT 148       /* word */

/* The parts: four of RT_PART_SIZE bytes from RT_PARTS. */
#define RT_PARTS 192
#define RT_PART_SIZE 80
#define RT_STATUS 0 /* word: 0 intact, 1 forming, else absent */
#define RT_PIVOT_FLASH 8
#define RT_HEAD_FLASH 10
#define RT_T_RADIUS 12 /* words: targets */
#define RT_T_ORBIT 14
#define RT_T_ARM 16
#define RT_T_HEAD 18
#define RT_RADIUS 20 /* words: radius 8.8, then 14-bit angles */
#define RT_ORBIT 22
#define RT_ARM 24
#define RT_HEAD 26
#define RT_FORM_TIMER 28
#define RT_DIRECTION 30
#define RT_LINK_X 32 /* longs from here */
#define RT_LINK_Y 36
#define RT_PIVOT_X 40
#define RT_PIVOT_Y 44
#define RT_TIP_X 48
#define RT_TIP_Y 52
#define RT_HEAD_X 56
#define RT_HEAD_Y 60
#define RT_HEADLESS 69  /* byte */
#define RT_RECOIL 70    /* word */
#define RT_HEAD_HOLD 75 /* byte */

/* The shards: four of RT_SHARD_SIZE bytes from RT_SHARDS. */
#define RT_SHARDS 512
#define RT_SHARD_SIZE 64
#define RT_RECORD_END 768
#define RT_S_STATE 0 /* byte: 0 idle, 1 thrown, 2 falling, 3 spent */
#define RT_S_TIMER 1 /* byte */
#define RT_S_SPIN 2  /* word */
#define RT_S_SPIN_A 6
#define RT_S_SPIN_B 8
#define RT_S_PARAM 10
#define RT_S_VX 16 /* longs from here */
#define RT_S_VY 20
#define RT_S_X 24
#define RT_S_Y 28
#define RT_S_DEPTH 32
#define RT_S_FALL 48
#define RT_THROWN_LIMIT 28 /* a thrown shard's timer from here is not ours */

/* ROM tables. */
#define RT_RECOIL_TABLE 0x0009900C /* words */
#define RT_RATE_TABLE 0x0009912A   /* longs: row bases by rate set */
#define RT_DEPTH_WINDOW 0x00099442 /* two longs: low, high */
#define RT_BASE_TABLE 0x00099520   /* x, y longs by part */

/* The static easing steps, at their addresses in the file of 0x09A304. */
#define RT_EASE_ANGLE 0x0009A5D2
#define RT_EASE_WORD 0x0009A626

#define RT_DIFFICULTY 0x00402310 /* word */
#define RT_RNG_STATE 0x004000F6  /* long */
#define RT_GROUND_SCROLL_DY 0x004056B4
#define RT_CAMERA_X 0x00405698
#define RT_SPAWN_HOLD 0x0040231E

/* Sprite sets and colours of the drawing. */
#define RT_LINK_SET 0x000C30C0
#define RT_PIVOT_SET 0x000C3102
#define RT_TIP_SET 0x000C3184
#define RT_HEAD_SET 0x000C3244
#define RT_BODY_SET 0x000C30B4
#define RT_BODY_ALT_SET 0x000C3304
#define RT_FLASH_COLOUR 2
#define RT_SUB_INTACT 0x00099568 /* draws an intact part */

#define RT_SPRITE_ATTR_BEHIND 44
#define RT_SPRITE_ATTR_PLANE 30
#define RT_SPRITE_ATTR_FRONT 46

#ifndef __ASSEMBLER__

#include <cmath>
#include <cstdint>

#include "tests/game/twins/twin.h"

namespace rotor {

constexpr uint32_t part(uint32_t body, uint32_t k) { return body + RT_PARTS + RT_PART_SIZE * k; }
constexpr uint32_t shard(uint32_t body, uint32_t k) { return body + RT_SHARDS + RT_SHARD_SIZE * k; }

// The boss in a huge-pool record, in a4.
inline uint32_t body(TwinCase &c, TwinRng &rng) { return pools::record_in_a4(c, rng, pools::HUGE_POOL); }

// A part's status: intact, forming, or absent (2, -1 or any other).
inline uint16_t status(TwinRng &rng, int intact_in = 3, int forming_in = 3) {
  if (rng.one_in(uint32_t(intact_in))) return 0;
  if (rng.one_in(uint32_t(forming_in))) return 1;
  static constexpr uint16_t ABSENT[] = {2, 0xFFFF, 0x8000, 0x0100};
  return rng.one_in(2) ? rng.pick(ABSENT) : uint16_t(rng.range(2, 0xFFFF));
}

// The four base pairs: points of both signs about the body.
struct Bases {
  int32_t x[4], y[4];
};

inline Bases bases(TwinCase &c, TwinRng &rng) {
  Bases b;
  for (uint32_t k = 0; k < 4; k++) {
    b.x[k] = rng.range(-0x8000, 0x8000);
    b.y[k] = rng.range(-0x8000, 0x8000);
    c.rom32(RT_BASE_TABLE + 8 * k, uint32_t(b.x[k]));
    c.rom32(RT_BASE_TABLE + 8 * k + 4, uint32_t(b.y[k]));
  }
  return b;
}

// The quarter-wave sine table: a sine of amplitude 0x4000 with noise, now
// and then words of any size.
inline void sine(TwinCase &c, TwinRng &rng) {
  const bool any = rng.one_in(6);
  for (uint32_t k = 0; k <= 256; k++) {
    int32_t w = int32_t(std::lround(16384.0 * std::sin(k * 3.14159265358979 / 512.0))) + rng.range(-3, 3);
    c.rom16(0xA46C + 2 * k, uint16_t(any && rng.one_in(2) ? rng.next() : uint32_t(w)));
  }
}

// A 14-bit angle, a 10-bit target near it (a step or two, half a turn) or
// anywhere.
inline void angle_and_target(TwinRng &rng, uint16_t &angle, uint16_t &target) {
  angle = uint16_t(rng.below(0x4000));
  switch (rng.below(6)) {
    case 0: target = uint16_t(((angle >> 4) + rng.range(-1, 1)) & 0x3FF); break;
    case 1: target = uint16_t(((angle >> 4) + 512) & 0x3FF); angle &= 0x3FF0; break;
    case 2: target = uint16_t(angle >> 4); angle &= 0x3FF0; angle = uint16_t((angle + rng.range(-2, 2)) & 0x3FFF); break;
    default: target = uint16_t(rng.below(0x400)); break;
  }
}

// A part's targets and current values: at its targets now and then (every
// one, or all but one), near them, or anywhere.
inline void part_pose(TwinCase &c, TwinRng &rng, uint32_t p) {
  uint16_t radius = uint16_t(rng.next()), t_radius = uint16_t(rng.next() & 0xFF);
  switch (rng.below(4)) {
    case 0: t_radius = uint16_t(int16_t(radius) >> 8); break;
    case 1: radius = uint16_t((t_radius << 8) + rng.range(-2, 2)); break;
    case 2: radius = uint16_t((t_radius << 8) ^ 0x8000); break;
    default: break;
  }
  if (rng.one_in(8)) t_radius |= uint16_t(rng.next() & 0xFF00);
  c.ram16(p + RT_RADIUS, radius);
  c.ram16(p + RT_T_RADIUS, t_radius);
  for (uint32_t i = 0; i < 3; i++) {
    uint16_t a, t;
    angle_and_target(rng, a, t);
    if (rng.one_in(3)) t = uint16_t(a >> 4);
    c.ram16(p + RT_ORBIT + 2 * i, a);
    c.ram16(p + RT_T_ORBIT + 2 * i, t);
  }
}

}  // namespace rotor

#endif
#endif
