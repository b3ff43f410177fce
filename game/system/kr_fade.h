// The screen fades' words: a fade word has four 4-bit fields, 15 the fully
// faded picture. The base word comes from the line set-up; while forced,
// the frame service and the fades take screen_fade instead, and while held
// the frame service leaves the fade column to a transition.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::fade {

inline constexpr uint32_t BASE_FADE = 0x4000D6;
inline constexpr uint32_t SCREEN_FADE = 0x4000EA;
inline constexpr uint32_t FADE_FORCE = 0x4000EC;  // bit 7: screen_fade is the fade word
inline constexpr uint32_t FADE_HOLD = 0x4000ED;   // bit 7: a transition owns the fade column

inline constexpr uint16_t FULL_FADE = 0xFFFF;
inline constexpr uint16_t FIELD_FLOOR = 7, FIELD_TOP = 15;
inline constexpr unsigned FIELDS = 4;

// The fade word in force.
inline uint16_t fade_word(q7mem_t *m) { return rd16(m, rd8(m, FADE_FORCE) & 0x80 ? SCREEN_FADE : BASE_FADE); }

// One field raised by level: at least the floor first, at most the top.
inline uint16_t raised_field(uint16_t x, uint16_t level) {
  uint16_t v = uint16_t((x < FIELD_FLOOR ? FIELD_FLOOR : x) + level);
  return v > FIELD_TOP ? FIELD_TOP : v;
}

// Every field of w raised by level.
inline uint16_t raised(uint16_t w, uint16_t level) {
  uint16_t out = 0;
  for (unsigned k = 0; k < FIELDS; k++) out |= uint16_t(raised_field(w >> 4 * k & 15, level) << 4 * k);
  return out;
}

}  // namespace kr::fade
