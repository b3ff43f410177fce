// Video renderer of the Q7 board: turns one snapshot of the video memory into
// a 320 x 224 picture times an integer scale.
#pragma once

#include <cstddef>
#include <cstdint>

// Sizes of what each view slot points at.
constexpr size_t Q7V_TILE_GFX_LO_SIZE = 0x200000;
constexpr size_t Q7V_TILE_GFX_HI_SIZE = 0x100000;
constexpr size_t Q7V_SPRITE_GFX_LO_SIZE = 0x200000;
constexpr size_t Q7V_SPRITE_GFX_HI_SIZE = 0x100000;
constexpr size_t Q7V_PAL_SIZE = 0x8000;
constexpr size_t Q7V_SPR_SIZE = 0x10000;
constexpr size_t Q7V_PF_SIZE = 0xC000;
constexpr size_t Q7V_TEXT_SIZE = 0x2000;
constexpr size_t Q7V_CHR_SIZE = 0x2000;
constexpr size_t Q7V_LINE_SIZE = 0x10000;
constexpr size_t Q7V_PIVOT_SIZE = 0x10000;
constexpr size_t Q7V_CTRL_WORDS = 8;

// What q7v_render reads: the four graphics ROM regions and a snapshot of the
// video block, RAM in 68k byte order. The slot order is fixed: the shell's
// render snapshot copies the board's video block in the same order.
struct q7v_view_t {
  const uint8_t *tile_gfx_lo;    // 4-bit plane of the tiles (ROM region 3)
  const uint8_t *tile_gfx_hi;    // upper two bit planes of the tiles (region 4)
  const uint8_t *sprite_gfx_lo;  // 4-bit plane of the sprites (region 1)
  const uint8_t *sprite_gfx_hi;  // 2-bit plane of the sprites (region 2)
  const uint8_t *pal;
  const uint8_t *spr;
  const uint8_t *pf;
  const uint8_t *text;
  const uint8_t *chr;
  const uint8_t *line;
  const uint8_t *pivot;
  const uint32_t *ctrl;  // 68k byte 0 of each register in bits 31..24
};

// Largest scale whose row width still fits a signed 32-bit count.
constexpr int Q7V_MAX_SCALE = 6391320;

// Writes (224 s) rows of (320 s) pixels, red in bits 31..24, green 23..16,
// blue 15..8, alpha 0xFF. A scale outside 1..Q7V_MAX_SCALE writes nothing.
void q7v_render(const q7v_view_t *view, uint32_t *out, int s);
