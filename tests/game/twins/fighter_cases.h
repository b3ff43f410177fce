// Cases of the side fighter: its record in the gun flyer's scene (shots
// that leave it alive, lasers locked on it but none striking, the lists,
// layer 3 and the lock test's players), its fields at their edges, and its
// volley armed, due or not.
#pragma once

#include "tests/game/twins/bullets.h"
#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/fighter.h"
#include "tests/game/twins/firing_cases.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/homing_cases.h"

namespace fighter_cases {

// A velocity or speed of a few pixels a frame either way, now and then any.
inline uint32_t speed(TwinRng &rng, bool small) {
  return small || !rng.one_in(6) ? uint32_t(rng.range(-0x600, 0x600)) : gunflyer_cases::velocity(rng);
}

// Room in the flat list for the fighter's sprite.
inline void flat_room(TwinCase &c, TwinRng &rng) {
  uint32_t entries = rng.below(16);
  c.ram32(FLAT_LIST_G, FLAT_LIST_G + LIST_RECORDS + REQUEST_BYTES * entries);
  c.ram16(FLAT_LIST_G + LIST_COUNT, uint16_t(entries - 1));
}

// The fighter's world x moved to \p x with the camera, so that it stays
// where it was on the screen.
inline void move_x(TwinCase &c, const gunflyer_cases::Place &at, uint32_t x) {
  c.ram32(c.a[4] + OBJ_POS_X, x);
  c.ram32(CAMERA_X, x - (at.x - uint32_t(at.camera)));
}

// The fighter in a4 at depth \p z in the scene; \p central: it stays well
// inside the screen with room in the lists (its tick gives up at the
// edge), else anywhere near it. Its class fields anywhere or at their
// edges; no alert, no volley armed, still velocities when central.
inline gunflyer_cases::Place fighter(TwinCase &c, TwinRng &rng, uint32_t z, bool central) {
  gunflyer_cases::record(c, rng);
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z), central);
  gunflyer_cases::at_depth(c, rng, at, z, false, true);
  if (central) flat_room(c, rng);
  uint32_t a4 = c.a[4];
  for (uint32_t f : {OBJ_VEL_X, OBJ_VEL_Y, OBJ_VEL_Z, SF_SIDE_SPEED, SF_DIVE_VY, SF_EXIT_VX})
    c.ram32(a4 + f, speed(rng, central));
  static constexpr int32_t SPEEDS[] = {704, 724, 1024, 88, 0};
  for (uint32_t f : {SF_SPEED, SF_BASE_SPEED})
    c.ram32(a4 + f, uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(0, 3000)));
  c.ram8(a4 + SF_ITEM, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  static constexpr uint16_t COURSES[] = {0x4000, 0xC000};
  c.ram16(a4 + SF_COURSE, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(COURSES));
  c.ram16(a4 + SF_BANK, uint16_t(rng.below(7)));
  static constexpr uint16_t POSES[] = {0, 1, 3, 4, 5, 7, 8, 14, 0xFFFF};
  c.ram16(a4 + SF_POSE, rng.one_in(3) ? 0 : rng.pick(POSES));
  c.ram8(a4 + SF_BANKING, rng.one_in(3) ? 0xFF : 0);
  c.ram8(a4 + SF_ALT_SPRITES, rng.one_in(3) ? 0xFF : 0);
  c.ram8(a4 + SF_ALERT, 0);
  c.ram8(a4 + SF_EVADED, uint8_t(rng.next()));
  c.ram8(a4 + SF_FROM_LEFT, rng.one_in(2) ? 0xFF : 0);
  c.ram16(a4 + SF_TIMER, uint16_t(rng.range(-2, 40)));
  c.ram8(a4 + SF_WEAVE, uint8_t(rng.below(128)));
  c.ram16(a4 + SF_VOLLEY, 0xFF00);
  c.ram16(SF_DIFFICULTY, uint16_t(rng.below(16)));
  c.ram16(SF_RNG_WORD, uint16_t(rng.next()));
  c.ram32(a4 + SF_TARGET, rng.one_in(2) ? PLAYER_1 : PLAYER_2);
  homing_cases::direction_lookups(c, rng);
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    c.ram32(p + PLAYER_POS_X, homing_cases::around(rng, at.x, rng.one_in(8)));
    c.ram32(p + PLAYER_POS_Y, homing_cases::around(rng, at.y, rng.one_in(8)));
  }
  return at;
}

// The course (mostly 0x4000) and the heading at, near or anywhere from it.
inline void heading_toward_course(TwinCase &c, TwinRng &rng) {
  uint16_t course = rng.one_in(4) ? uint16_t(rng.next()) : 0x4000;
  c.ram16(c.a[4] + SF_COURSE, course);
  c.ram16(c.a[4] + OBJ_HEADING, gunflyer_cases::angle_near(rng, uint8_t(course >> 8)));
}

// The volley armed but not due this frame: no difficulty bit 2 or 3 and
// the random word's two low bits not both 0; or not armed.
inline void volley_held(TwinCase &c, TwinRng &rng) {
  if (rng.one_in(2)) return;
  c.ram16(c.a[4] + SF_VOLLEY, 0);
  c.ram16(SF_DIFFICULTY, uint16_t(rng.below(4) | (rng.below(4) << 4)));
  c.ram16(SF_RNG_WORD, uint16_t((rng.next() & ~3u) | rng.range(1, 3)));
}

// What a volley fires with: the players in play, the direction tables, the
// bullet pool and the row and speeds of bullet type 0.
inline void volley_world(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t IN_PLAY[] = {0, 1, 2, 3, 3, 3};
  c.ram8(SF_PLAYERS_IN_PLAY, rng.pick(IN_PLAY));
  homing_cases::direction_lookups(c, rng);
  firing_cases::pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? 1 : 0);
  firing_cases::type_row(c, rng, 0);
  for (uint32_t i = 0; i < 64; i++) c.rom16(BULLET_SPEEDS + 2 * i, uint16_t(rng.below(0x800)));
  for (uint32_t i = 0; i < 64; i++) c.rom16(SF_VOLLEY_ANGLES + 2 * i, uint16_t(rng.next()));
}

}  // namespace fighter_cases
