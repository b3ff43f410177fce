// The debris cloud's sixteen pieces and the small effect objects (smoke
// puff, flash, ground mark): their fields and the ground mark's frame.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_zoomed_ground.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::debris_cloud {

using namespace object;

inline constexpr uint32_t PIECES = 128, PIECE_SIZE = 16, PIECE_COUNT = 16;
inline constexpr uint32_t PIECES_END = PIECES + PIECE_SIZE * PIECE_COUNT;  // +384
// A piece: state word (negative free, 0 active), zoom word, x and y longs,
// depth divisor word.
inline constexpr uint32_t PIECE_ZOOM = 2, PIECE_X = 4, PIECE_Y = 8, PIECE_DIVISOR = 12;
inline constexpr uint32_t CLOUD_DRAW = 0x09C38E;

inline constexpr uint32_t EFFECT_PARAMS = 0x40E918;

inline constexpr uint32_t EFFECT_SIZE = 96, EFFECT_GROWTH = 100;
inline constexpr uint32_t PUFF_STATE = 0x09D39E, FLASH_STATE = 0x09D422, MARK_STATE = 0x09CBBA;
inline constexpr uint32_t PUFF_SPRITE = 0xC63CC, FLASH_SPRITE = 0xC49C4, MARK_SPRITE = 0xC4A04;
inline constexpr uint16_t EFFECT_ATTR = 178, MARK_ATTR = 40;
inline constexpr uint32_t EFFECT_SIZE_LIMIT = 0x7FFFF;
inline constexpr int16_t MARK_LIMIT = -247;

// The ground mark's frame: drawn on the layer; past the top of the screen
// `leaving` decides (returned as it is).
template <typename Leaving>
inline int mark_frame(q7mem_t *m, tvn_ctx_t *c, Leaving leaving) {
  const uint32_t rec = c->a[4];
  w(c->d[3]) = MARK_ATTR;
  c->d[0] = sx16(rd16(m, rec + zoomed_ground::LAYER_X));
  c->d[1] = sx16(rd16(m, rec + zoomed_ground::LAYER_Y));
  c->a[0] = MARK_SPRITE;
  KR_TRY(call(m, c, 0x09CBD0, Kr_02A454));
  if (int16_t(c->d[1]) < MARK_LIMIT) return leaving();
  return rts(c);
}

}  // namespace kr::debris_cloud
