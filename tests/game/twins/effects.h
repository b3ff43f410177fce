/* The explosions and script effects as their twins and case generators see
   them: plain defines for both (the twins take them through effects.inc),
   then the cases' helpers. */
#ifndef TVN_TWIN_EFFECTS_H
#define TVN_TWIN_EFFECTS_H

#include "pools.h"

/* Fields of the script effects beyond the shared record. */
#define FX_PARITY 98       /* byte: a marker's frame parity */
#define FX_SCRIPT 96       /* long: the next frame script byte */
#define FX_FRAME 96        /* word: a marker's frame number */
#define FX_SET 100         /* long: the sprite definition */
#define FX_ZOOM_BASE 104   /* long: (zoom word + 256) << 8 */
#define FX_MOTION 108      /* long: the motion routine */
#define FX_PRIORITY 65     /* spawn byte: priority bits 6-7 */
#define FX_ZOOM 66         /* spawn word of a depth effect */
#define FX_DEPTH_WORD 17   /* bits 8-23 of pos_z */

#define DEBRIS_TIMER 0x0040E218 /* word */
#define RNG_STATE 0x004000F6    /* long */
#define GROUND_SCROLL_DY 0x004056B4
#define CAMERA_DZ 0x004056B0

#define DEBRIS_SCRIPTS 0x0003AE70 /* ROM: four script pointers */
#define EXPLOSION_SETS 0x0003B54C /* ROM: sixteen sprite sets by direction */
#define SINE_256 0x00009EF6       /* ROM: signed words, 256 per turn */
#define COSINE_256 0x00009F76     /* the same, a quarter turn on */
#define EXPLOSION_SOUND 49

/* The routines the effects move to or call. */
#define FLAT_STEP 0x0003B418
#define DAMPED_FLAT 0x0003B450
#define DAMPED_FLAT_STEP 0x0003B458
#define ZOOMED_STEP 0x0003B7F8
#define DEPTH_LIST_STEP 0x0003B842
#define PLAIN_MOTION 0x0003B86C
#define DAMPED_MOTION 0x0003B886
#define DEPTH_START_DAMPED 0x0003B7C6
#define DEPTH_START_COMMON (DEPTH_START_DAMPED + 8) /* what every depth start ends in */
#define DEBRIS_10 0x0003AE34
#define DEBRIS_15 0x0003B0A4
#define MARKER_FRAME 0x0003D412
#define DIRECTION_WORDS 0x0000A6EA
#define FLAT_EMIT_E 0x0002D544
#define DEPTH_EMIT 0x00029BD8
#define DEPTH_EMIT_ZOOMED 0x0002A04E
#define DRAW_MARKER 0x0003257E

#ifndef __ASSEMBLER__

#include <cstdint>
#include <initializer_list>

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/twin.h"

namespace effects {

// Where a case's made-up frame scripts lie in free ROM.
constexpr uint32_t SCRIPTS = 0x0DC000;

// A 24.8 long: small either way, the ends, or any.
inline uint32_t fixed(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x1F, 0xFFFFFFE1, 0x20};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.next();
    default: return uint32_t(rng.range(-0x40000, 0x40000));
  }
}

// A frame script of `frames` frame bytes (0..127) and its end, at `at`.
inline void script(TwinCase &c, TwinRng &rng, uint32_t at, int frames) {
  for (int i = 0; i < frames; i++) c.rom8(at + uint32_t(i), uint8_t(rng.below(128)));
  c.rom8(at + uint32_t(frames), uint8_t(0x80 | rng.next()));
}

// The script's next byte: a frame now and then at the edges 0 and 127,
// else any frame, or the end when `may_end`.
inline void next_byte(TwinCase &c, TwinRng &rng, uint32_t at, bool may_end) {
  static constexpr uint8_t EDGES[] = {0, 127, 0x80, 0xFF};
  uint8_t b = rng.one_in(3) ? rng.pick(EDGES) : uint8_t(rng.below(128));
  if (!may_end && b >= 0x80) b = uint8_t(rng.below(128));
  if (may_end && rng.one_in(6)) b = uint8_t(0x80 | rng.next());
  c.rom8(at, b);
}

// The current object: a record of the enemy pool in use, A4 at it, its
// position and velocity of any kind.
inline uint32_t object(TwinCase &c, TwinRng &rng) {
  uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(52);
  c.a[4] = at;
  c.ram16(at + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  for (uint32_t f = OBJ_POS_X; f <= OBJ_VEL_Z; f += 4) c.ram32(at + f, fixed(rng));
  return at;
}

// The last 48 enemy records and the handler of a debris type, the four
// debris scripts, then the exploding object over them; returns its record.
inline uint32_t debris_ground(TwinCase &c, TwinRng &rng, std::initializer_list<uint16_t> types) {
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  for (uint16_t t : types) pools::handler(c, rng, pools::ENEMY_TAIL, t);
  for (uint32_t k = 0; k < 4; k++) c.rom32(DEBRIS_SCRIPTS + 4 * k, SCRIPTS + (rng.next() & 0xFFF));
  return object(c, rng);
}

// A debris piece of `type` thrown by the current object: any d4 and d7.
inline void debris(TwinCase &c, TwinRng &rng, uint16_t type) {
  debris_ground(c, rng, {type});
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The flat list E and the camera for a flat effect's draw, and the next
// byte of its script at `script`.
inline void flat_draw(TwinCase &c, TwinRng &rng, uint32_t script, bool may_end) {
  emitter_cases::flat(c, rng, FLAT_LIST_E, FLAT_LIST_E_END);
  next_byte(c, rng, script, may_end);
}

// A flat effect's start on the current object: its script's first byte
// and the draw.
inline void flat_start(TwinCase &c, TwinRng &rng, uint32_t script, bool may_end) {
  object(c, rng);
  flat_draw(c, rng, script, may_end);
}

// A script effect's step: the current object with its script anywhere in
// the made-up scripts, the script's next byte (the end now and then) and
// its sprite set; returns the record.
inline uint32_t scripted(TwinCase &c, TwinRng &rng) {
  uint32_t at = object(c, rng);
  uint32_t script = SCRIPTS + rng.below(0x1000);
  c.ram32(at + FX_SCRIPT, script);
  next_byte(c, rng, script, true);
  c.ram32(at + FX_SET, 0x000C0000 | (rng.next() & 0xFFFF));
  return at;
}

// A flat effect's step: as scripted, with the draw into list E.
inline void flat_step(TwinCase &c, TwinRng &rng) {
  scripted(c, rng);
  emitter_cases::flat(c, rng, FLAT_LIST_E, FLAT_LIST_E_END);
}

// The current object in depth over the depth list: any depth but where
// the depth word is 0xFF00 (the zoomed step's divisor 0; those cases are
// left to the interpreter), now and then 0, and a position whose division
// mostly fits; the ground and camera motion the damped motion reads.
// Returns the depth.
inline uint32_t in_depth(TwinCase &c, TwinRng &rng, uint32_t at) {
  uint32_t camera = depth_list::emitter(c, rng);
  uint32_t z;
  do z = rng.one_in(8) ? rng.below(256) : depth_list::depth(rng);
  while (((z >> 8) & 0xFFFF) == 0xFF00);
  int16_t d = depth_list::divisor(z);
  depth_list::zoom_bytes(c, rng, d);
  c.ram32(at + OBJ_POS_X, camera + depth_list::dividend(rng, d));
  c.ram32(at + OBJ_POS_Y, depth_list::dividend(rng, d));
  c.ram32(at + OBJ_POS_Z, z);
  c.ram32(GROUND_SCROLL_DY, fixed(rng));
  c.ram32(CAMERA_DZ, fixed(rng));
  return z;
}

// A depth effect's zoom word: 0 (the depth list), 0x0100, the ends, any.
inline uint16_t zoom_word(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 0, 0x0100, 0x0001, 0x7FFF, 0x8000, 0xFEFF, 0xFF00, 0xFFFF};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.next());
}

// A depth effect's start on the current object: its priority byte and
// zoom word, in depth, the script's first byte at `script`.
inline uint32_t depth_start_on(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t script) {
  in_depth(c, rng, at);
  c.ram8(at + FX_PRIORITY, uint8_t(rng.next()));
  c.ram16(at + FX_ZOOM, zoom_word(rng));
  next_byte(c, rng, script, true);
  return at;
}

inline void depth_start(TwinCase &c, TwinRng &rng, uint32_t script) {
  depth_start_on(c, rng, object(c, rng), script);
}

// A marker's spawn: the parent, the effect pool's records and the type-48
// handler; the sine and cosine words of `angle` (the extremes now and
// then).
inline void marker_spawn(TwinCase &c, TwinRng &rng, uint8_t angle) {
  static constexpr uint16_t EXTREMES[] = {0x0000, 0x7FFF, 0x8000, 0x8001, 0xFFFF, 0x4000, 0xC000};
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, 48);
  object(c, rng);
  for (uint32_t table : {SINE_256, COSINE_256})
    c.rom16(table + 2 * uint32_t(angle), rng.one_in(4) ? rng.pick(EXTREMES) : uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// An angle byte: the quarter turns and the ends, or any.
inline uint8_t angle(TwinRng &rng) {
  static constexpr uint8_t EDGES[] = {0x00, 0x40, 0x80, 0xC0, 0xFF, 0x7F};
  return rng.one_in(3) ? rng.pick(EDGES) : uint8_t(rng.next());
}

// A marker: the current record of the effect pool, its spawn bytes, frame
// number and parity, anchored to a position in the enemy pool whose depth
// is on the player plane (0..255), at its edges or anywhere; the two lists
// it may draw into. Returns the record.
inline uint32_t marker(TwinCase &c, TwinRng &rng) {
  static constexpr uint32_t DEPTHS[] = {0, 0xFF, 0x100, 0x1FF, 0xFFFFFF00, 0xFFFFFFFF};
  static constexpr uint8_t PARITIES[] = {0x00, 0xFF, 0x01, 0x80};
  const uint32_t at = EFFECT_FIRST + EFFECT_SIZE * rng.below(48);
  c.a[4] = at;
  c.ram16(at + OBJ_TYPE, 48);
  const uint32_t anchor = ENEMY_FIRST + ENEMY_SIZE * rng.below(52) + OBJ_POS_X;
  c.ram32(at + OBJ_ANCHOR, anchor);
  c.ram32(anchor, fixed(rng));
  c.ram32(anchor + 4, fixed(rng));
  c.ram32(anchor + 8, rng.one_in(3) ? rng.pick(DEPTHS) : rng.one_in(2) ? rng.below(256) : depth_list::depth(rng));
  c.ram32(at + OBJ_POS_X, uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(at + OBJ_POS_Y, uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(at + OBJ_SPAWN_PARAM, rng.one_in(4) ? rng.next() & 0x00FFFFFF : rng.next());
  c.ram16(at + FX_FRAME, uint16_t(rng.below(160)));
  c.ram8(at + FX_PARITY, rng.one_in(2) ? rng.pick(PARITIES) : uint8_t(rng.next()));
  c.ram32(at + FX_SET, 0x000C0000 | (rng.next() & 0xFFFF));
  depth_list::emitter(c, rng);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  return at;
}

// An explosion's first frame: the debris timer at the edges of running out
// or any, the random state, the pieces' records and handlers, the object
// over them with its rotate word, its motion now and then still, slow or
// within what the direction routine takes, the sprite sets by direction
// and the draw of the script's first byte at `script`.
inline void explosion(TwinCase &c, TwinRng &rng, std::initializer_list<uint16_t> types, uint32_t script) {
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 3, 4, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(DEBRIS_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
  c.ram32(RNG_STATE, rng.next());
  uint32_t at = debris_ground(c, rng, types);
  c.ram16(at + OBJ_WORD_2, uint16_t(rng.next()));
  for (uint32_t f = OBJ_VEL_X; f <= OBJ_VEL_Y; f += 4) {
    int32_t v = rng.one_in(6) ? 0 : rng.one_in(3) ? rng.range(-16 * 32, 16 * 32) : rng.range(-0xFE000, 0xFE000);
    c.ram32(at + f, uint32_t(v));
  }
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  for (uint32_t k = 0; k < 16; k++) c.rom32(EXPLOSION_SETS + 4 * k, 0x000C0000 | (rng.next() & 0xFFFF));
  flat_draw(c, rng, script, true);
}

}  // namespace effects

#endif
#endif
