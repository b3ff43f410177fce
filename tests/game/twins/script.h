/* The movement script of ground objects as the twins that read, decode and
   step it and their case generators see it: the script fields of an object
   record and the entry words, plain defines for both, then the cases'
   helpers. */
#ifndef TVN_TWIN_SCRIPT_H
#define TVN_TWIN_SCRIPT_H

#include "tests/game/twins/pools.h"

#define OBJ_GROUND_Y 20 /* long, 24.8: y on the ground layer */

#define MOVE_ACTIVE 320    /* word */
#define SCRIPT_OP 322      /* word: the entry word last read */
#define MOVE_COMMAND 324   /* word: type in bits 0-3, arrival flags 4-7 */
#define MOVE_FLAGS 325     /* its low byte */
#define MOVE_SPEED 326     /* word, signed */
#define SPEED_BASE 328     /* word */
#define TARGET_SPEED 330   /* word */
#define SCRIPT_POINTER 332 /* long */
#define DEST_X 336         /* long; a turn's frames word */
#define TURN_FRAMES 336
#define TURN_TARGET 338    /* word: high byte the heading aimed at */
#define DEST_Y 340         /* long; a turn's step word */
#define TURN_STEP 340
#define MOVE_HEADING 344   /* byte (travel) or word (turn) */
#define MOVE_DISTANCE 348  /* long */
#define MOVE_TRAVELLED 352 /* long */
#define BRAKE_DISTANCE 356 /* long */

#define SCRIPT_READER 0x0004B736 /* no entry of its own */
#define SCRIPT_DECODER 0x0004B766
#define SCRIPT_STEP 0x0004B8B2

#define ENTRY_COMMAND 0
#define ENTRY_HOLD 1
#define ENTRY_END 2
#define ENTRY_JUMP 3

#ifndef __ASSEMBLER__

#include <cstdint>
#include <vector>

#include "tests/game/twins/twin.h"

namespace script_cases {

// Free ROM for made-up scripts.
constexpr uint32_t SCRIPTS = 0x0D8000;

// A command's words after the entry word: its command word (type, arrival
// flags in bits 4-7 now and then, other bits random) and its arguments.
// Travel destinations stay within +-0x4000 of the object's (\p x, \p y in
// screen units), speeds are signed words around the game's.
inline std::vector<uint16_t> command(TwinRng &rng, int type, int32_t x, int32_t y) {
  uint16_t w = uint16_t(type | (rng.one_in(3) ? rng.below(16) << 4 : 0) | (rng.one_in(4) ? rng.next() & 0xFF00 : 0));
  auto speed = [&] { return uint16_t(rng.one_in(4) ? rng.range(-0x400, 0x400) : rng.range(0, 0x300)); };
  std::vector<uint16_t> words{w};
  if (type <= 2) {
    words.push_back(uint16_t(x + (rng.one_in(8) ? 0 : rng.range(-0x4000, 0x4000))));
    words.push_back(uint16_t(y + (rng.one_in(8) ? 0 : rng.range(-0x4000, 0x4000))));
    words.push_back(speed());
    if (type == 2) words.push_back(speed());
  } else {
    words.push_back(uint16_t(rng.one_in(4) ? 0 : rng.range(1, 60)));
    words.push_back(uint16_t(rng.next()));
    words.push_back(uint16_t(rng.range(-0x800, 0x800)));
    words.push_back(speed());
    if (type == 5) words.push_back(speed());
  }
  return words;
}

// Writes words into ROM from \p at; returns the address behind them.
inline uint32_t put(TwinCase &c, uint32_t at, const std::vector<uint16_t> &words) {
  for (uint16_t w : words) {
    c.rom16(at, w);
    at += 2;
  }
  return at;
}

// A ground object in an enemy pool record: its x and ground y (24.8, with
// a fraction unless \p exact), returned in screen units.
inline uint32_t object(TwinCase &c, TwinRng &rng, bool exact, int32_t &x, int32_t &y) {
  uint32_t rec = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  x = rng.range(-0x3000, 0x3000);
  y = rng.range(-0x3000, 0x3000);
  c.ram32(rec + OBJ_POS_X, uint32_t(x) << 8 | (exact ? 0 : rng.below(256)));
  c.ram32(rec + OBJ_GROUND_Y, uint32_t(y) << 8 | (exact ? 0 : rng.below(256)));
  c.ram32(rec + OBJ_VEL_X, uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(rec + OBJ_VEL_Y, uint32_t(rng.range(-0x800, 0x800)));
  c.a[4] = rec;
  return rec;
}

// The speed words of the object: a base of 0 mostly, any speed.
inline void speeds(TwinCase &c, TwinRng &rng, uint32_t rec) {
  c.ram16(rec + SPEED_BASE, uint16_t(rng.one_in(3) ? rng.range(-0x100, 0x100) : 0));
  c.ram16(rec + MOVE_SPEED, uint16_t(rng.range(-0x400, 0x400)));
  c.ram16(rec + TARGET_SPEED, uint16_t(rng.range(-0x400, 0x400)));
}

// An active command of a type below \p types with its fields: arrival
// flags now and then; travel with the distance covered just short of, at
// or past the command's distance and a braking distance of 0, on either
// side of the remaining distance or anywhere, and now and then the worked
// slow-down 512, 448, 392, 343 ... toward 0; turns with frames left from
// 0 up and any step and heading words.
inline void active(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t types) {
  uint16_t w = uint16_t(rng.below(types) | (rng.one_in(3) ? rng.below(16) << 4 : 0) | (rng.next() & 0xFF00));
  c.ram16(rec + MOVE_COMMAND, w);
  c.ram16(rec + MOVE_ACTIVE, 1);
  c.ram32(rec + DEST_X, rng.next());
  c.ram32(rec + DEST_Y, rng.next());
  c.ram16(rec + MOVE_HEADING, uint16_t(rng.next()));
  if ((w & 15) > 2) {
    c.ram16(rec + TURN_FRAMES, uint16_t(rng.one_in(3) ? rng.below(2) : rng.below(0x8000)));
    c.ram16(rec + TURN_STEP, uint16_t(rng.range(-0x800, 0x800)));
  }
  uint32_t distance = rng.below(0x100000);
  uint32_t travelled = rng.one_in(4) ? rng.next() : distance - uint32_t(rng.range(-0x400, 0x800));
  uint32_t remaining = distance - travelled;
  uint32_t brake = 0;
  switch (rng.below(4)) {
    case 0: brake = remaining + uint32_t(rng.range(-2, 2)); break;
    case 1: brake = rng.next(); break;
    case 2: brake = rng.below(0x3000); break;
    default: break;
  }
  if (rng.one_in(6)) {  // the worked slow-down, at one of its speeds
    static constexpr uint16_t SLOWING[] = {512, 448, 392, 343, 8, 7, 1};
    c.ram16(rec + MOVE_COMMAND, 1);
    c.ram16(rec + MOVE_SPEED, rng.pick(SLOWING));
    c.ram16(rec + TARGET_SPEED, 0);
    brake = rng.one_in(2) ? 5120 : 0;
  }
  c.ram32(rec + MOVE_DISTANCE, distance);
  c.ram32(rec + MOVE_TRAVELLED, travelled);
  c.ram32(rec + BRAKE_DISTANCE, brake);
}

// A script at \p at as the reader meets it: up to two jumps to entries
// further on, then a hold, an end or (with \p commands) a command of any
// type 0-5; the object's x and y in screen units aim its travel.
inline void script(TwinCase &c, TwinRng &rng, uint32_t at, bool commands, int32_t x, int32_t y) {
  for (uint32_t jumps = rng.below(3); jumps > 0; jumps--) {
    uint32_t to = at + 8 + 2 * rng.below(16);
    c.rom16(at, ENTRY_JUMP);
    c.rom32(at + 2, to);
    at = to;
  }
  uint32_t last = commands ? rng.below(4) : 1 + rng.below(2);
  if (last == 3 || (commands && rng.one_in(2))) last = ENTRY_COMMAND;
  c.rom16(at, uint16_t(last));
  if (last == ENTRY_COMMAND) put(c, at + 2, command(rng, int(rng.below(6)), x, y));
}

}  // namespace script_cases

#endif
#endif
