// layer_control_shadow: the eleven layer control words that the frame
// service copies into line RAM, the game's default set and the presets that
// change a few bits of it.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::layer_control {

inline constexpr uint32_t SHADOW = 0x4000D4;  // eleven words
inline constexpr uint32_t word(unsigned n) { return SHADOW + 2 * n; }
inline constexpr unsigned WORDS = 11;

inline constexpr uint16_t DEFAULTS[WORDS] = {0x0055, 0x0000, 0x7000, 0x0000, 0x700F, 0x0300,
                                             0x3579, 0x7002, 0x7004, 0x7006, 0x7008};

// A preset: the words at 0x4000D4, 0x4000DE, 0x4000DC and 0x4000D6, each
// kept under `keep` with `set` ORed in, in this order.
struct bits {
  uint16_t keep, set;
};
struct preset {
  bits d4, de, dc, d6;
};

inline void apply(q7mem_t *m, uint32_t at, bits v) { wr16(m, at, uint16_t((rd16(m, at) & v.keep) | v.set)); }

inline int set_preset(q7mem_t *m, tvn_ctx_t *c, const preset &p) {
  apply(m, word(0), p.d4);
  apply(m, word(5), p.de);
  apply(m, word(4), p.dc);
  apply(m, word(1), p.d6);
  return rts(c);
}

}  // namespace kr::layer_control
