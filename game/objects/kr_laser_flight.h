// A lock-on laser's flight: the launch from the ship, the homing step and
// the strike that sticks to the target, the ring of trail points, the hit
// sparks and the end that returns the laser to the idle pool.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_depth_list.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_laser_drawing.h"
#include "game/objects/kr_laser_record.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::laser {

inline constexpr uint32_t RANDOM_WORD = 0x4000F7, RANDOM_HEADING = 0x4000F8, RANDOM_TURN = 0x4000F9;
inline constexpr uint32_t SPREADS = 0x31B8A;        // bytes
inline constexpr uint32_t HEADING_STEPS = 0x31B66;  // byte pairs {base heading, step}
inline constexpr uint32_t FLASH_BY_HEADING = 0x31DC2;
inline constexpr uint32_t LAUNCH_OFFSETS = 0x31CD2;  // longs by ship bank -3..3
inline constexpr uint32_t FLASH_SCRIPTS = 0x31CAA;
inline constexpr uint32_t SPARK_SCRIPTS = 0x320B2;  // mirror code << 24 | script
inline constexpr uint16_t LOCK_SOUND_P1 = 25, LOCK_SOUND_P2 = 26, STRIKE_SOUND = 48;
inline constexpr int16_t HIT_FRAMES = 14;
inline constexpr uint16_t STRIKE_RANGE = 28;
inline constexpr int32_t NEAREST_Z = -65280, FARTHEST_Z = 0x1DBF00, TARGET_Z_LIMIT = -0x8000;
inline constexpr int16_t NEAREST_DIVISOR = 1, FARTHEST_DIVISOR = 7871;
inline constexpr uint16_t ZOOMED_DIVISORS = 2303, SPARK_ZOOMED_DIVISORS = 2304;
inline constexpr uint8_t FAR_POINT_ZOOM = 0xD1, FAR_POINT_STEP = 13, FAR_SPARK_ZOOM = 225;

inline int32_t field(q7mem_t *m, uint32_t rec, uint32_t f) { return int32_t(rd32(m, rec + f)); }
inline void set_field(q7mem_t *m, uint32_t rec, uint32_t f, int32_t v) { wr32(m, rec + f, uint32_t(v)); }
inline int32_t at_least(int32_t v, int32_t lo) { return v < lo ? lo : v; }

inline bool free_shot(q7mem_t *m, uint32_t rec) { return rd8(m, rec + FIRED) & 0x80; }

// The sound request at 0x0B562A for code, whose copy here carries only
// voice entries.
inline int request_sound(q7mem_t *m, tvn_ctx_t *c, uint16_t code) {
  push16(m, c, code);
  push32(m, c, RETURN_UNREAD);
  KR_TRY(sound::sKr_0B562A<sound::VOICE_START>(m, c));
  c->a[7] += 2;
  return 0;
}

// ---- Trail points ------------------------------------------------------------------

// The laser's position as a trail point at the point p: the depth clamped
// to what a divisor can show (z with it), y projected, the zoom looked up.
inline void store_point(q7mem_t *m, uint32_t rec, uint32_t p) {
  wr32(m, p + POINT_X, rd32(m, rec + POS_X));
  int16_t d = int16_t(rd16(m, rec + POS_Z_WHOLE) + 256);
  if (d <= 0) {
    d = NEAREST_DIVISOR;
    set_field(m, rec, POS_Z, NEAREST_Z);
  } else if (d > FARTHEST_DIVISOR) {
    d = FARTHEST_DIVISOR;
    set_field(m, rec, POS_Z, FARTHEST_Z);
  }
  wr16(m, p + POINT_DIVISOR, uint16_t(d));
  wr16(m, p + POINT_Y, project(rd32(m, rec + POS_Y), uint16_t(d)));
  uint8_t zoom = FAR_POINT_ZOOM;
  uint16_t step = FAR_POINT_STEP;
  if (d <= int16_t(ZOOMED_DIVISORS)) {
    const uint8_t z = rd8(m, depth::ZOOM_TABLE + uint32_t(d));
    const uint8_t v = z < 20 ? 0 : uint8_t((z - 20) & 0xF0);
    zoom = uint8_t(v | 1), step = uint16_t(v >> 4);
  }
  wr8(m, p + POINT_ZOOM, zoom);
  wr8(m, p + POINT_ZOOM + 1, zoom);
  wr16(m, p + POINT_STEP, step);
}

// update_trail_slot: the ring's next entry becomes the newest point.
inline void update_trail_slot(q7mem_t *m, uint32_t rec) {
  const uint32_t p = newer_point(rec, rd32(m, rec + POINT_PTR));
  wr32(m, rec + POINT_PTR, p);
  store_point(m, rec, p);
}

// ---- Hit sparks ---------------------------------------------------------------------

// A spark in the first free slot, thrown back against the laser's
// direction at the target; the next one turns and slows. Every register
// is kept.
inline void start_spark(q7mem_t *m, uint32_t rec) {
  uint32_t spark = rec + SPARKS;
  while (rd32(m, spark + SPARK_SCRIPT) != 0)
    if ((spark += SPARK_SIZE) == rec + SPARKS + SPARK_COUNT * SPARK_SIZE) return;
  const uint8_t dir = rd8(m, rec + SPARK_DIR);
  const uint32_t script = rd32(m, SPARK_SCRIPTS + 4 * (uint8_t(dir + 8) >> 4));
  wr8(m, spark + SPARK_MIRROR, uint8_t(script >> 24));
  wr32(m, spark + SPARK_SCRIPT, script & 0xFFFFFF);
  wr32(m, spark + SPARK_X, rd32(m, rec + TARGET_X));
  wr32(m, spark + SPARK_Y, rd32(m, rec + TARGET_Y));
  const uint16_t d = target_divisor(m, rec);
  wr16(m, spark + SPARK_DIVISOR, d);
  wr8(m, spark + SPARK_ZOOM, d < SPARK_ZOOMED_DIVISORS ? rd8(m, depth::ZOOM_TABLE + d) : FAR_SPARK_ZOOM);
  const uint8_t back = uint8_t(dir + 128);
  const int32_t speed = int16_t(rd16(m, rec + SPARK_SPEED));
  set_field(m, spark, SPARK_VX, angles::cosine(m, back) * speed >> 8);
  set_field(m, spark, SPARK_VY, angles::sine(m, back) * speed >> 8);
  wr8(m, rec + SPARK_DIR, uint8_t(dir + rd8(m, rec + SPARK_TURN)));
  wr16(m, rec + SPARK_SPEED, uint16_t(speed - 1));
}

// ---- End of a laser -----------------------------------------------------------------

// Back to the idle pool; live sparks go on being drawn.
inline int end_laser(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + STATE, 0);
  wr16(m, rec + LOCK_NUMBER, 0);
  wr16(m, rec + STRIKE, 0);
  wr8(m, rec + RELEASE, 0);
  wr8(m, rec + FIRED, 0);
  wr32(m, rec + ROUTINE, IDLE);
  c->d[0] = 0;
  KR_TRY(queue_sparks(m, c));
  return rts(c);
}

// ---- Movement ----------------------------------------------------------------------

// The shifts by which the velocity approaches its aim: depth, then x and y.
struct approach {
  unsigned z, xy;
};

// Homing: heading and pitch toward the target, and the strike once within
// range.
inline int home(q7mem_t *m, tvn_ctx_t *c, approach *a) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + TARGET_X);
  c->d[3] = rd32(m, rec + TARGET_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6C2));
  wr8(m, rec + HEADING, uint8_t(c->d[0]));
  const uint32_t across = (c->d[1] & 0xFFFF) << 8;
  c->d[0] = 0;
  c->d[1] = rd32(m, rec + POS_Z);
  c->d[2] = across;
  c->d[3] = uint32_t(at_least(field(m, rec, TARGET_Z), TARGET_Z_LIMIT));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6C2));
  wr8(m, rec + PITCH, uint8_t(c->d[0]));
  wr16(m, rec + DISTANCE, uint16_t(c->d[1]));
  if (uint16_t(c->d[1]) < STRIKE_RANGE && int16_t(rd16(m, rec + HIT_TIMER)) < 0) {
    wr16(m, rec + HIT_TIMER, uint16_t(HIT_FRAMES));
    if (!free_shot(m, rec)) {
      wr8(m, rec + SPARK_DIR, rd8(m, rec + HEADING));
      wr16(m, rec + SPARK_SPEED, 5);
      wr8(m, rec + SPARK_TURN, rd8(m, RANDOM_TURN) & 1 ? 4 : 0xFC);
      wr16(m, rec + STRIKE, player_of(rec) ? STRIKE_P2 : STRIKE_P1);
    }
  }
  *a = int16_t(rd16(m, rec + POINT_COUNT)) <= 12 ? approach{6, 5} : approach{4, 4};
  return 0;
}

// A laser whose target let go or whose player lost the right to lock turns
// away at random, its pitch pushed out of the band just below level.
inline void stop_homing(q7mem_t *m, uint32_t rec) {
  wr8(m, rec + HOMING_OFF, 0xFF);
  const uint8_t h = rd8(m, rec + HEADING);
  wr8(m, rec + HEADING, uint8_t(rd8(m, RANDOM_HEADING) + uint8_t(h << 3 | h >> 5)));
  const int8_t pitch = int8_t(rd8(m, rec + PITCH));
  int8_t p = pitch < 0 ? pitch : int8_t(-pitch);
  if (p >= -79 && p <= -49) p = p < -64 ? -80 : -48;
  wr8(m, rec + PITCH, uint8_t(p));
}

// The velocity eased toward the heading and pitch, and the move.
inline void fly(q7mem_t *m, uint32_t rec, approach a) {
  const uint8_t pitch = rd8(m, rec + PITCH), heading = rd8(m, rec + HEADING);
  const int32_t sp = angles::sine(m, pitch);
  int32_t vz = field(m, rec, VEL_Z);
  vz += (((sp >> 2) + (sp >> 1)) - vz) >> a.z;
  const int32_t z = int32_t(uint32_t(field(m, rec, POS_Z)) + uint32_t(vz));
  set_field(m, rec, POS_Z, at_least(z, NEAREST_Z));
  if (z < TARGET_Z_LIMIT && vz < 0) vz -= vz >> 2;
  set_field(m, rec, VEL_Z, vz);
  const int32_t cp = angles::cosine(m, pitch) >> 6;
  const int32_t ch = angles::cosine(m, heading), sh = angles::sine(m, heading);
  const int32_t aim[2] = {(cp * ((ch >> 2) + (ch >> 1))) >> 8, (cp * ((sh >> 2) + (sh >> 1))) >> 8};
  for (unsigned n = 0; n < 2; n++) {
    int32_t v = field(m, rec, VEL_X + 4 * n);
    v += (aim[n] - v) >> a.xy;
    set_field(m, rec, VEL_X + 4 * n, v);
    set_field(m, rec, POS_X + 4 * n, int32_t(uint32_t(field(m, rec, POS_X + 4 * n)) + uint32_t(v)));
  }
}

// Striking: the laser sticks to its moving target, nearer by half each
// frame.
inline void stick(q7mem_t *m, uint32_t rec) {
  for (unsigned n = 0; n < 2; n++) {
    const int32_t pos = field(m, rec, POS_X + 4 * n);
    int32_t v = field(m, rec, VEL_X + 4 * n);
    v += (((field(m, rec, TARGET_X + 4 * n) - pos) >> 1) - v) >> 1;
    set_field(m, rec, VEL_X + 4 * n, v);
    set_field(m, rec, POS_X + 4 * n, int32_t(uint32_t(pos) + uint32_t(v)));
  }
  const int32_t z = field(m, rec, POS_Z), v = field(m, rec, VEL_Z);
  const int32_t t = at_least(field(m, rec, TARGET_Z), TARGET_Z_LIMIT);
  int32_t next = v + ((((t - z) >> 1) - v) >> 1);
  if (next < TARGET_Z_LIMIT && v < 0) next -= v >> 2;
  set_field(m, rec, VEL_Z, next);
  set_field(m, rec, POS_Z, int32_t(uint32_t(z) + uint32_t(next)));
}

// The laser's own lock bit on its target, cleared when it ends locked.
inline void drop_lock(q7mem_t *m, uint32_t rec) {
  if (free_shot(m, rec) || rd8(m, rec + RELEASE) != 0) return;
  const uint32_t mask = rd32(m, rec + TARGET);
  wr8(m, mask, uint8_t(rd8(m, mask) & ~(1u << (rd16(m, rec + INDEX) & 7))));
}

// The flight from its movement on, while the laser has not reached its
// target (homing) or sticks to it (striking): the move, the trail point
// and the frame tail, or the end once a laser that stopped homing has left
// the screen.
inline int fly_frame(q7mem_t *m, tvn_ctx_t *c, bool striking) {
  const uint32_t rec = c->a[4];
  if (striking) {
    stick(m, rec);
  } else {
    if (rd8(m, rec + HOMING_OFF) == 0 && (rd8(m, rd32(m, rec + OWNER) + player::NO_LOCK) != 0 || rd8(m, rec + RELEASE) != 0))
      stop_homing(m, rec);
    approach a{5, 5};
    if (rd8(m, rec + HOMING_OFF) != 0) {
      if (rd16(m, rec + TRAIL_GONE) == TRAIL_SEGMENTS) {
        drop_lock(m, rec);
        return end_laser(m, c);
      }
    } else {
      KR_TRY(home(m, c, &a));
    }
    fly(m, rec, a);
  }
  update_trail_slot(m, rec);
  wr16(m, rec + POINT_COUNT, uint16_t(rd16(m, rec + POINT_COUNT) + 1));
  KR_TRY(frame_tail(m, c));
  return rts(c);
}

}  // namespace kr::laser
