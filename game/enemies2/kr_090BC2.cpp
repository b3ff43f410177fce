// The arm-carrying enemy's colours: the second set of its palette rows.
#include "game/enemies2/kr_arm_carrier_colours.h"
#include "native/kr_routines.h"

int Kr_090BC2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  static constexpr colour_row rows[] = {
      {0x090DA4, 0x4904, 15},
      {0x090DC2, 0x4984, 15},
      {0x090DE0, 0x4A04, 15},
      {0x090DFE, 0x4A84, 15},
      {0x090E1C, 0x4B04, 15},
      {0x090E3A, 0x4B84, 15},
      {0x090EB2, 0x4C44, 6},
      {0x090EFA, 0x4C04, 15},
      {0x090F18, 0x4D84, 6},
  };
  return load_colours(board, ctx, rows, 0x090BD6);
}
