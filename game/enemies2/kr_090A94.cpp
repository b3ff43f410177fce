// The arm-carrying enemy's colours: the first set of its palette rows.
#include "game/enemies2/kr_arm_carrier_colours.h"
#include "native/kr_routines.h"

// Hands a fixed table of palette rows to load_colours and returns its result.
int Kr_090A94(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  // Neighbouring sources lie 30 bytes apart, two for each of 15 entries: 0x090C78 + 30 = 0x090C96.
  // Kr_090BC2 also loads a row to 0x4D84.
  static constexpr colour_row rows[] = {
      {0x090C78, 0x6204, 15},
      {0x090C96, 0x6244, 15},
      {0x090CB4, 0x4684, 15},
      {0x090CD2, 0x46C4, 15},
      {0x090CF0, 0x4704, 15},
      {0x090D0E, 0x4744, 15},
      {0x090D2C, 0x4784, 15},
      {0x090D4A, 0x47C4, 15},
      {0x090D68, 0x6804, 15},
      {0x090D86, 0x6844, 15},
      {0x090E58, 0x4604, 15},
      {0x090E76, 0x4D84, 15},
      {0x090E94, 0x4E04, 15},
      {0x090EBE, 0x6304, 15},
      {0x090EDC, 0x6344, 15},
  };
  return load_colours(board, ctx, rows, 0x090AA8);
}
