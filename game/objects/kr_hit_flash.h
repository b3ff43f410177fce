// Damage taken by an enemy that the lasers or shots wear down, and the
// short flash it shows while hit: the flash counter starts at 1 when a hit
// lands while it is idle (negative) and turns the colour to 2 for as long
// as counting it down leaves it non-negative.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::hit_flash {

inline constexpr uint16_t FLASH_COLOUR = 2;

// A hit starts the flash counter at `at` only when it is idle.
inline void start(q7mem_t *m, uint32_t at) {
  if (int16_t(rd16(m, at)) < 0) wr16(m, at, 1);
}

// hit_points less the amount bits of a damage word; false when that
// destroys the record, a path the callers leave to the interpreter. A zero
// word changes nothing; a word of credit bits alone still starts the flash.
inline bool survives(q7mem_t *m, uint32_t rec, uint16_t damage, uint16_t amount = 0xFFFF) {
  using namespace object;
  if (damage == 0) return true;
  const uint16_t hp = uint16_t(rd16(m, rec + HIT_POINTS) - (damage & amount));
  wr16(m, rec + HIT_POINTS, hp);
  if (int16_t(hp) < 0) return false;
  start(m, rec + HIT_FLASH);
  return true;
}

// The colour word to draw with: `colour`, or the flash colour while the
// counter runs (it is counted down here).
inline uint16_t colour(q7mem_t *m, uint32_t rec, uint16_t colour) {
  using namespace object;
  const int16_t f = int16_t(rd16(m, rec + HIT_FLASH));
  if (f < 0) return colour;
  wr16(m, rec + HIT_FLASH, uint16_t(f - 1));
  return f - 1 >= 0 ? FLASH_COLOUR : colour;
}

}  // namespace kr::hit_flash
