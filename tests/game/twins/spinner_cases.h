// Cases of the spinner: every variant's first frame and state, headings on
// and beside the aim and its opposite, counts and timers at the frames
// where they run out, players in play and targetable in every way (equal
// distances among them), shots and the players' bodies about its box, its
// sprite and the screen window's edges, the effect pool from empty to
// full, and the ten puffs in every state at their last frames.
#pragma once

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/spinner.h"

namespace spinner_cases {

constexpr uint32_t SPINNER = hitbox_cases::OBJECT;

// A word of the record: the given edges one time in two, else any.
template <size_t N>
inline uint16_t edge(TwinRng &rng, const uint16_t (&edges)[N]) {
  return rng.one_in(2) ? rng.pick(edges) : uint16_t(rng.next());
}

// One puff: free, short or long, its frames left from its first to its
// last (the counts run down to 0 before the puff ends).
inline void puff(TwinCase &c, TwinRng &rng, uint32_t at) {
  static constexpr uint16_t STATES[] = {0, 0, 1, 2};
  uint16_t state = rng.pick(STATES);
  c.ram16(at + PUFF_STATE, state);
  c.ram16(at + PUFF_FRAMES, uint16_t(rng.range(0, state == 2 ? 10 : 6)));
  c.ram32(at + PUFF_X, rng.next());
  c.ram32(at + PUFF_Y, rng.next());
  c.ram32(at + PUFF_VX, uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(at + PUFF_VY, uint32_t(rng.range(-0x800, 0x800)));
}

// The ten puffs: all free, all taken, or any.
inline void trail(TwinCase &c, TwinRng &rng) {
  const uint32_t kind = rng.below(4);
  for (uint32_t i = 0; i < SP_PUFFS; i++) {
    uint32_t at = SPINNER + SP_TRAIL + PUFF_BYTES * i;
    puff(c, rng, at);
    if (kind == 0) c.ram16(at + PUFF_STATE, 0);
    if (kind == 1) c.ram16(at + PUFF_STATE, uint16_t(1 + rng.below(2)));
  }
}

// The players about the spinner at (x, y): player 2 now and then where
// player 1 is, or mirrored about the spinner (the same distance), each
// lockable or not, in play and targetable in any way.
inline void players(TwinCase &c, TwinRng &rng, int32_t x, int32_t y) {
  const int32_t dx = rng.range(-0x80000, 0x80000), dy = rng.range(-0x80000, 0x80000);
  int32_t p[2][2] = {{x + dx, y + dy}, {x + rng.range(-0x80000, 0x80000), y + rng.range(-0x80000, 0x80000)}};
  if (rng.one_in(4)) p[1][0] = p[0][0], p[1][1] = p[0][1];
  else if (rng.one_in(4)) p[1][0] = x - dx, p[1][1] = y - dy;
  const uint32_t record[] = {PLAYER_1, PLAYER_2};
  for (int i = 0; i < 2; i++) {
    c.ram32(record[i] + OBJ_POS_X, uint32_t(p[i][0]));
    c.ram32(record[i] + OBJ_POS_Y, uint32_t(p[i][1]));
    c.ram8(record[i] + PLAYER_NO_LOCK, rng.one_in(4) ? uint8_t(1 + rng.below(255)) : 0);
  }
  static constexpr uint8_t IN_PLAY[] = {1, 2, 3, 3, 3, 0xFF, 0x7D};
  c.ram8(PLAYERS_IN_PLAY, rng.pick(IN_PLAY));
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(4) ? rng.next() : rng.below(4)));
}

// The tables: sine, direction and distance, speeds by difficulty.
inline void tables(TwinCase &c, TwinRng &rng) {
  trig::table(c, rng);
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8, 0xB804});
  for (uint32_t i = 0; i < 16; i++) c.rom16(SP_SPEEDS + 2 * i, uint16_t(rng.range(0, 0x900)));
  c.ram16(DIFFICULTY, uint16_t(rng.below(16)));
}

// A sound code heard through a voice or not at all (gate closed, muted or
// above the highest code).
inline void sounds(TwinCase &c, TwinRng &rng, std::initializer_list<uint16_t> codes) {
  bool heard = rng.one_in(2);
  sound::gate(c, rng, heard);
  if (!heard) return;
  sound::ring_index(c, rng);
  sound::play_path(c, rng, SP_SOUND_BLAST);
  sound::voices_busy(c, rng, 4);
  for (uint16_t code : codes) sound::voice_entry(c, rng, code);
}

struct Place {
  int32_t x, y;
};

// The spinner at a4 in any state of its flight: place, motion, heading
// and aim (on the aim, beside it or opposite), its counts and timers about
// the frames where they run out, its last screen place about the window,
// its target, trail gate and puffs; the players and the tables.
inline Place spinner(TwinCase &c, TwinRng &rng) {
  c.a[4] = SPINNER;
  c.ram16(SPINNER + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram16(SPINNER + OBJ_WORD_2, uint16_t(rng.next()));
  const uint32_t camera_x = rng.next();
  c.ram32(CAMERA_X, camera_x);
  const int32_t x = int32_t(camera_x) + bullet_cases::screen(rng, 184), y = bullet_cases::screen(rng, 256);
  c.ram32(SPINNER + OBJ_POS_X, uint32_t(x));
  c.ram32(SPINNER + OBJ_POS_Y, uint32_t(y));
  c.ram32(SPINNER + OBJ_VEL_X, uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(SPINNER + OBJ_VEL_Y, uint32_t(rng.range(-0x800, 0x800)));
  const uint8_t aim = uint8_t(rng.next());
  static constexpr int8_t OFF_AIM[] = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, -128, 127};
  uint8_t heading = rng.one_in(3) ? uint8_t(rng.next()) : uint8_t(aim + rng.pick(OFF_AIM));
  c.ram16(SPINNER + OBJ_HEADING, uint16_t(heading << 8 | rng.below(256)));
  c.ram8(SPINNER + SP_AIM, aim);
  c.ram8(SPINNER + SP_AIM_TICK, uint8_t(rng.one_in(2) ? 7 : rng.below(8)));
  c.ram16(SPINNER + SP_AIM_DISTANCE, uint16_t(rng.next()));
  c.ram8(SPINNER + SP_SPRITE_VARIANT, uint8_t(rng.below(3)));
  static constexpr uint8_t VARIANTS[] = {0, 1, 2, 3, 4, 0x80, 0x82, 0x81};
  c.ram8(SPINNER + SP_VARIANT, rng.pick(VARIANTS));
  c.ram32(SPINNER + SP_TARGET, rng.one_in(2) ? PLAYER_1 : PLAYER_2);
  static constexpr uint16_t COUNTS[] = {0, 1, 0xFFFF, 0x8000, 2, 12, 30, 40, 480};
  c.ram16(SPINNER + SP_CHASE_TIMER, edge(rng, COUNTS));
  c.ram16(SPINNER + SP_STEER_COUNT, edge(rng, COUNTS));
  c.ram16(SPINNER + SP_TURN_COUNT, edge(rng, COUNTS));
  static constexpr uint16_t GATES[] = {0x0100, 0x0080, 0x0000, 0xFFFF, 0x7F80, 0x8000, 0x0180};
  c.ram16(SPINNER + SP_TRAIL_GATE, edge(rng, GATES));
  c.ram16(SPINNER + SP_LAST_TURN, uint16_t(rng.range(-0x600, 0x600)));
  c.ram16(SPINNER + SP_SPEED, uint16_t(rng.range(0, 0x900)));
  static constexpr uint16_t RATES[] = {8192, 1000, 1232, 0, 232};
  c.ram16(SPINNER + SP_SPIN_RATE, rng.one_in(2) ? rng.pick(RATES) : uint16_t(rng.below(8193)));
  c.ram8(SPINNER + SP_SPIN_SIDE, rng.one_in(2) ? 64 : 192);
  c.ram32(SPINNER + SP_SPRITE_SET, rng.next());
  static constexpr uint16_t SCREEN_X[] = {uint16_t(-129), uint16_t(-128), 128, 129, 0, 2047};
  static constexpr uint16_t SCREEN_Y[] = {uint16_t(-177), uint16_t(-176), 176, 177, 0, 2047};
  c.ram16(SPINNER + OBJ_SCREEN_X, rng.one_in(2) ? rng.pick(SCREEN_X) : uint16_t(rng.range(-140, 140)));
  c.ram16(SPINNER + OBJ_SCREEN_Y, rng.one_in(2) ? rng.pick(SCREEN_Y) : uint16_t(rng.range(-190, 190)));
  trail(c, rng);
  players(c, rng, x, y);
  tables(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return {x, y};
}

// What the body meets besides the spinner: the shots and the players'
// bodies about its box, flat list F, the scores, the effect pool, and the
// explosion's sound.
inline void body(TwinCase &c, TwinRng &rng) {
  const auto [x, y] = spinner(c, rng);
  const int32_t w = rng.one_in(2) ? SP_HALF_SIZE : rng.range(0, 0x1800);
  const int32_t h = rng.one_in(2) ? SP_HALF_SIZE : rng.range(0, 0x1800);
  c.ram32(SPINNER + OBJECT_HALF_W, uint32_t(w));
  c.ram32(SPINNER + OBJECT_HALF_H, uint32_t(h));
  const int32_t reach = 0x1000;
  bullet_cases::Box b = {{x - w - reach, x + w + reach, y - h - reach, y + h + reach}};
  hitbox_cases::table(c, rng, b);
  hitbox_cases::player_boxes(c, rng, {{x - w, x + w, y - h, y + h}}, PLAYER_BODY_BOX);
  static constexpr uint16_t POINTS[] = {SP_START_HIT_POINTS, 0, 1, 0x3FFF, 0x7FFF};
  c.ram16(SPINNER + SP_HIT_POINTS, rng.one_in(2) ? rng.pick(POINTS) : uint16_t(rng.below(8)));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x8000};
  c.ram16(SPINNER + OBJ_HIT_FLASH, rng.pick(FLASHES));
  c.ram16(SPINNER + OBJ_SPRITE_ATTR, rng.one_in(2) ? SP_COLOUR : uint16_t(rng.next()));
  emitter_cases::list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
  awards_cases::scores(c, rng);
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, 1);
  pools::handler(c, rng, pools::EFFECT_POOL, 2);
}

// The dash's sound never due: the gate closed, muted, or above the
// highest code (the state gives the request to the interpreter).
inline void dash_unheard(TwinCase &c, TwinRng &rng) {
  switch (rng.below(3)) {
    case 0: sound::gate(c, rng, false); break;
    case 1: c.ram8(SOUND_MUTE, uint8_t(1 + rng.below(255))); break;
    default: c.rom16(SOUND_MAX_CODE, uint16_t(rng.range(-2, SP_SOUND_DASH - 1))); break;
  }
}

// A spawn: its heading byte (now and then beside 192, where the swing
// ends), sprite variant and behaviour variant, no player in play now and
// then.
inline void spawn(TwinCase &c, TwinRng &rng) {
  body(c, rng);
  sounds(c, rng, {SP_SOUND_START, SP_SOUND_BLAST});
  c.ram8(SPINNER + SP_SPAWN_HEADING, uint8_t(rng.one_in(3) ? 192 + rng.range(-3, 3) : rng.next()));
  static constexpr uint8_t VARIANTS[] = {0, 1, 2, 3, 3, 4, 4, 0x80, 0x83, 0x84, 5};
  c.ram8(SPINNER + SP_VARIANT, rng.pick(VARIANTS));
  if (rng.one_in(10)) c.ram8(PLAYERS_IN_PLAY, uint8_t(rng.next() & 0xFC));
}

}  // namespace spinner_cases
