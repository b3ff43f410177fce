/* The scripted multi-part object (a huge_object_pool record) as its twins
   and case generators see it: plain defines for both, then the cases'
   helpers. */
#ifndef TVN_TWIN_SCRIPTED_H
#define TVN_TWIN_SCRIPTED_H

#include "pools.h"

#define SC_HIT_POINTS 54
#define SC_DEPTH_BYTE 68
#define SC_SIDES_ON 112 /* byte: the side pieces are drawn */
#define SC_DELAY 122    /* word: frames to the next block, negative at the end */
#define SC_LIST 124     /* long: the next block {delay word, commands long} */
#define SC_SWAY_X 144
#define SC_SWAY_Y 148
#define SC_PARTS 160     /* parts 0..4, 32 bytes each */
#define SC_PART_SIZE 32
#define SC_SMALL 320     /* parts 5..10, 16 bytes each */
#define SC_SMALL_SIZE 16
#define SC_DIRECTION 366 /* word: part 7's frame, the body's direction index */
#define SC_SLOTS 416     /* falling pieces, 8 x 32 bytes */
#define SC_SLOT_SIZE 32
#define SC_SLOT_COUNT 8
#define SC_SLOTS_END 672
#define SC_BODY_ANIM 720
#define SC_LEFT_ANIM 736
#define SC_RIGHT_ANIM 752

/* A part's fields: the big parts 0..4, then the small parts 5..10. */
#define SC_P_X 0
#define SC_P_Y 4
#define SC_P_Z 8
#define SC_P_OX 12
#define SC_P_OY 14
#define SC_P_STATE 22
#define SC_P_FRAME 28
#define SC_S_OX 8
#define SC_S_OY 10
#define SC_S_FRAME 14

/* A falling piece's fields. */
#define SC_PC_TYPE 0
#define SC_PC_FRAME 2
#define SC_PC_HANDLER 4
#define SC_PC_X 8
#define SC_PC_Y 12
#define SC_PC_Z 16
#define SC_PC_VX 20
#define SC_PC_VY 24
#define SC_PC_VZ 28

#define SC_PART_OBJECTS 0x00073300  /* ROM longs by part object number */
#define SC_PART_TYPE 11
#define SC_DIRECTIONS 0x000737C6    /* ROM bytes by the direction index */
#define SC_DIRECTION_ENTRIES 10     /* bytes before the drawing routine */
#define SC_PIECE_HANDLERS 0x0007394C /* ROM longs by piece type */
#define SC_PIECE_TYPES 7
#define SC_BREAK_HANDLER 0x000739EA
#define SC_BREAK_SOUND 49
#define SC_BREAK_EFFECT 10
#define SC_BREAK_SPRITE 0x000C3804
#define SC_SHOT_TYPE 7
#define SC_SHOT_SPEED 704

#define DIRECTION_OFFSETS 0x00049078 /* ROM: radius rows of five {x, y} longs */
#define DIRECTION_ROW 40
#define DIRECTION_LOOKUP 0x0005C708  /* a copy of the offset lookup */
#define SC_BODY_ROW 34

#define PLAYERS_IN_PLAY 0x00404B11
#define ENEMY_SHOT_CANCEL 0x0040231C
#define DIFFICULTY_LEVEL 0x00402310

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace scripted {

// Work RAM clear of the pools, the display lists and the stack, for the
// command lists and the frame tables the cases make.
constexpr uint32_t SCRATCH = 0x0041E000;

inline uint32_t part(uint32_t rec, uint32_t k) {
  return k < 5 ? rec + SC_PARTS + SC_PART_SIZE * k : rec + SC_SMALL + SC_SMALL_SIZE * (k - 5);
}

inline uint32_t slot(uint32_t rec, uint32_t k) { return rec + SC_SLOTS + SC_SLOT_SIZE * k; }

// A state word: destroyed (negative) or not, the sign edges among them.
inline uint16_t state(TwinRng &rng, bool destroyed) {
  static constexpr uint16_t DOWN[] = {0x8000, 0xFFFF, 0xFF00};
  static constexpr uint16_t UP[] = {0, 1, 0x7FFF, 0x00FF};
  return destroyed ? (rng.one_in(2) ? rng.pick(DOWN) : uint16_t(0x8000 | rng.next()))
                   : (rng.one_in(2) ? rng.pick(UP) : uint16_t(rng.below(0x8000)));
}

// Every part's fields with random contents, the state words of parts 0..4
// destroyed one time in three.
inline void parts(TwinCase &c, TwinRng &rng, uint32_t rec) {
  for (uint32_t off = SC_PARTS; off < SC_SLOTS; off += 2) c.ram16(rec + off, uint16_t(rng.next()));
  for (uint32_t k = 0; k < 5; k++) c.ram16(part(rec, k) + SC_P_STATE, state(rng, rng.one_in(3)));
}

// The piece slots: all free, all busy, or each busy one time in two.
inline void slots(TwinCase &c, TwinRng &rng, uint32_t rec) {
  static constexpr uint16_t BUSY[] = {1, 0x0100, 0x8000, 0xFFFF};
  const uint32_t kind = rng.below(4);
  for (uint32_t k = 0; k < SC_SLOT_COUNT; k++) {
    bool busy = kind == 1 || (kind >= 2 && rng.one_in(2));
    for (uint32_t off = 0; off < SC_SLOT_SIZE; off += 2) c.ram16(slot(rec, k) + off, uint16_t(rng.next()));
    c.ram16(slot(rec, k), busy ? (rng.one_in(2) ? rng.pick(BUSY) : uint16_t(1 + rng.below(0xFFFF))) : 0);
  }
}

}  // namespace scripted

#endif
#endif
