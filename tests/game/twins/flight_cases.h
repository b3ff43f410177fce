// Cases of a lock-on laser's states and drawing: a laser of either player
// owned by its player, its growth from the armed -42 to full and past it,
// its target in front (flat list) or behind the screen (depth list), both
// lists with room or full, its sparks live or gone.
#pragma once

#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/planes.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/stage.h"
#include "tests/game/twins/trig.h"

namespace flight_cases {

inline uint32_t player(int p) { return p ? PLAYER_2 : PLAYER_1; }

// A laser of player p at a4, owned by its player.
inline uint32_t record(TwinCase &c, TwinRng &rng, int p) {
  uint32_t at = lasers_cases::laser(p, int(rng.below(LASER_COUNT)));
  c.a[4] = at;
  c.ram32(at + LASER_OWNER, player(p));
  return at;
}

// Flat list C with room (one short of full now and then) or full.
inline void flat_list(TwinCase &c, TwinRng &rng, bool room) {
  constexpr uint32_t capacity = (FLAT_LIST_C_END - FLAT_LIST_C - LIST_RECORDS) / REQUEST_BYTES;
  uint32_t entries = room ? (rng.one_in(4) ? capacity - 1 : rng.below(capacity)) : capacity;
  uint32_t pointer = FLAT_LIST_C + LIST_RECORDS + REQUEST_BYTES * entries;
  if (!room && rng.one_in(2)) pointer = FLAT_LIST_C_END + 2 * rng.below(0x40);
  c.ram32(FLAT_LIST_C, pointer);
  c.ram16(FLAT_LIST_C + LIST_COUNT, uint16_t(entries - 1));
}

// The depth list with room (empty, at its last free entry or between) or
// full, its keys and requests apart from the flat lists.
inline void depth_list(TwinCase &c, TwinRng &rng, bool room) {
  static constexpr int16_t EDGES[] = {-1, 0, DEPTH_LAST - 1, DEPTH_LAST};
  int16_t count = room ? (rng.one_in(2) ? rng.pick(EDGES) : int16_t(rng.range(-1, DEPTH_LAST)))
                       : int16_t(rng.range(DEPTH_LAST + 1, DEPTH_MAX));
  uint32_t at = uint32_t(count < 0 ? 0 : count);
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800 + 4 * at);
  c.ram32(DEPTH_REQUEST_PTR, 0x405A00 + REQUEST_BYTES * at);
}

// The marker's and head's growth: armed (-42), a step before or at each
// zoom and frame edge, grown, beyond; the stage that picks the marker.
inline void growth(TwinCase &c, TwinRng &rng, uint32_t at) {
  // 0xFFF5 and 0xFFF6 grow to 85 and 86, 74 and 75 to 170 and 171.
  static constexpr uint16_t GROWTHS[] = {0xFFD6, 0, 0xFFFF, 0xFFF5, 0xFFF6, 74, 75, 672, 673, 768, 0x7FFF};
  c.ram16(at + LASER_HEAD_ANIM, rng.one_in(3) ? uint16_t(rng.next()) : rng.pick(GROWTHS));
  c.ram16(STAGE_INDEX, rng.one_in(2) ? 1 : uint16_t(rng.one_in(2) ? rng.below(8) : rng.next()));
}

// The target: its screen point and position, at a depth in front of the
// screen or, when `behind`, behind it.
inline void target(TwinCase &c, TwinRng &rng, uint32_t at, bool behind) {
  c.ram32(at + LASER_TARGET_SCREEN, rng.next());
  c.ram32(at + LASER_TARGET_POS, uint32_t(rng.range(-0x100000, 0x100000)));
  c.ram32(at + LASER_TARGET_POS + 4, uint32_t(rng.range(-0x100000, 0x100000)));
  uint32_t z = behind ? uint32_t(rng.range(-0x7F0000, -1)) : uint32_t(rng.one_in(4) ? 0 : rng.range(0, 0x1E0000));
  c.ram32(at + LASER_TARGET_POS + 8, z);
}

// The four sparks' scripts: all gone now and then, else each live or not.
inline void sparks(TwinCase &c, TwinRng &rng, uint32_t at) {
  bool none = rng.one_in(3);
  for (uint32_t s = 0; s < SPARK_COUNT; s++)
    c.ram32(at + LASER_SPARKS + SPARK_BYTES * s, none || rng.one_in(2) ? 0 : rng.next() | 1);
}

// A sprite at the target of the laser at `at`: its growth, the target, and
// the list it goes to with room, or any of the three when `any`.
inline void target_sprite(TwinCase &c, TwinRng &rng, uint32_t at, bool any) {
  growth(c, rng, at);
  bool behind = any && rng.one_in(3);
  target(c, rng, at, behind);
  flat_list(c, rng, !any || !rng.one_in(4));
  depth_list(c, rng, behind || !rng.one_in(4));
}

// An armed laser still waiting: not fired, its owner neither firing nor
// barred from locking, not released, its state not at its last count.
inline void waiting(TwinCase &c, TwinRng &rng, uint32_t at, int p) {
  static constexpr uint16_t STATES[] = {LOCKED, 2, 0, 0xFFFF, 0x8000};
  c.ram8(at + LASER_FIRED, uint8_t(rng.below(0x80)));
  c.ram8(player(p) + FIRE_FLAG, uint8_t(rng.below(0x80)));
  c.ram8(at + LASER_RELEASE, 0);
  c.ram8(player(p) + NO_LOCK, 0);
  c.ram16(at + LASER_STATE, rng.one_in(2) ? rng.pick(STATES) : uint16_t(2 + rng.below(0xFFFE)));
  target_sprite(c, rng, at, true);
  sparks(c, rng, at);
}

// Where a case's made-up launch tables and flash scripts lie: free ROM.
constexpr uint32_t LAUNCH_OFFSET_PAIRS = 0x0DF000; // 7 tables, 0x100 apart
constexpr uint32_t FLASH_SCRIPT_BYTES = 0x0DF800;
constexpr uint32_t FLASH_SCRIPT_ROOM = 0x100;

// What a flight frame reads besides the laser: the sines, the direction
// routine's tables, both zoom byte tables, the sparks' scripts, the
// priority planes, the camera, the random bytes.
inline void flight_tables(TwinCase &c, TwinRng &rng) {
  trig::table(c, rng);
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  for (uint32_t i = 0; i < DEPTH_ZOOM_BYTES; i++) {
    c.rom8(DEPTH_ZOOM_TABLE + i, uint8_t(rng.next()));
    c.rom8(DEPTH_ZOOM_TABLE_2 + i, uint8_t(rng.next()));
  }
  for (uint32_t i = 0; i < 16; i++) c.rom32(SPARK_SCRIPTS + 4 * i, rng.next());
  planes::fill(c, rng);
  c.ram32(CAMERA_X, rng.next());
  c.ram16(0x4000F8, uint16_t(rng.next()));
}

// A 24.8 coordinate on the laser's side of the world: any two of them are
// near enough for the direction routine.
inline uint32_t place(TwinRng &rng) { return uint32_t(rng.range(-0xF0000, 0xF0000)); }

// A depth the flight keeps: between the nearest and the farthest point.
inline uint32_t depth(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {-65280, -0x8000, -0x8001, 0, 0x1DBF00, 0x1DBEFF};
  return uint32_t(rng.one_in(4) ? rng.pick(EDGES) : rng.range(-65280, 0x1DBF00));
}

// The trail ring: every point's depth divisor (only those are read), the
// newest at any entry; the count of points since the launch.
inline void trail(TwinCase &c, TwinRng &rng, uint32_t at) {
  static constexpr uint16_t DIVISORS[] = {1, 256, 7871, 0, 0xFFFF, 0x8000};
  for (uint32_t i = 0; i < POINT_COUNT; i++)
    c.ram16(at + LASER_POINTS + POINT_BYTES * i + POINT_DIVISOR,
            rng.one_in(4) ? rng.pick(DIVISORS) : uint16_t(rng.range(1, 7871)));
  c.ram32(at + LASER_POINT_PTR, at + LASER_POINTS + POINT_BYTES * rng.below(POINT_COUNT));
  static constexpr uint16_t COUNTS[] = {0, 1, 11, 12, 13, 0x7FFE};
  c.ram16(at + LASER_POINT_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(40)));
}

// The launch flash: none, or a script in free ROM at its end or not.
inline uint32_t flash_script(TwinCase &c, TwinRng &rng) {
  uint32_t script = FLASH_SCRIPT_BYTES + rng.below(FLASH_SCRIPT_ROOM);
  c.rom8(script, uint8_t(rng.one_in(3) ? 0x80 | rng.next() : rng.below(0x80)));
  return script;
}

// The sound of a strike or launch, code `code`: heard (its voice entry) or
// not.
inline void sound_of(TwinCase &c, TwinRng &rng, uint16_t code) {
  bool heard = rng.one_in(2);
  sound::gate(c, rng, heard);
  if (!heard) return;
  sound::ring_index(c, rng);
  sound::play_path(c, rng, code);
  sound::voices_busy(c, rng, 4);
  sound::voice_entry(c, rng, code);
}

// The drawing at the end of a flight frame: the band planes, the lists,
// the flash; the head is drawn when `head` may be, so its target is then
// in front and flat list C has room.
inline void frame_tail(TwinCase &c, TwinRng &rng, uint32_t at, bool head) {
  target(c, rng, at, !head && rng.one_in(3));
  growth(c, rng, at);
  flat_list(c, rng, head || !rng.one_in(4));
  depth_list(c, rng, !rng.one_in(4));
  c.ram32(at + LASER_FLASH_SCRIPT, rng.one_in(3) ? 0xFFFFFFFF : flash_script(c, rng));
  c.ram32(at + LASER_FLASH_POS, place(rng));
  c.ram32(at + LASER_FLASH_POS + 4, place(rng));
  sparks(c, rng, at);
}

// The laser's own flight fields: place, velocity, heading and pitch.
inline void moving(TwinCase &c, TwinRng &rng, uint32_t at) {
  c.ram32(at + LASER_POS, place(rng));
  c.ram32(at + LASER_POS + 4, place(rng));
  c.ram32(at + LASER_POS + 8, depth(rng));
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + LASER_VEL + 4 * i, uint32_t(rng.range(-0x4000, 0x4000)));
  c.ram8(at + LASER_HEADING, uint8_t(rng.next()));
  c.ram8(at + LASER_PITCH, uint8_t(rng.next()));
}

// The sparks a strike starts: their direction, turn and speed.
inline void spark_start(TwinCase &c, TwinRng &rng, uint32_t at) {
  c.ram8(at + LASER_SPARK_DIR, uint8_t(rng.next()));
  c.ram8(at + LASER_SPARK_TURN, rng.one_in(2) ? 4 : 0xFC);
  c.ram16(at + LASER_SPARK_SPEED, uint16_t(rng.range(0, 5)));
}

// The lock the laser ends on: the target's mask byte (a lock area's, or
// the dummy target) and the laser's number.
inline void lock_of(TwinCase &c, TwinRng &rng, uint32_t at) {
  uint32_t mask = rng.one_in(4) ? DUMMY_TARGET : lasers_cases::area_at(rng) + (rng.one_in(2) ? LOCK_MASK_2 : 0);
  c.ram32(at + LASER_TARGET, mask);
  c.ram8(mask, uint8_t(rng.next()));
  c.ram16(at + LASER_INDEX, uint16_t(rng.one_in(4) ? rng.next() : rng.below(LASER_COUNT)));
}

}  // namespace flight_cases
