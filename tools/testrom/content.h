// Generated graphics and sample data of the test ROM set, written straight
// into the ROM regions they belong to.
#pragma once

#include <cstdint>

// 6-bit pixel (px, py) of tile or sprite tile t: 0 (transparent) for tile 0,
// else 4 x 4 blocks of colours 1-63 that shift from tile to tile.
int tr_pattern_pixel(int t, int px, int py);

// Tiles: region 3 (4-bit plane, even pixel in the low nibble) and region 4
// (bit planes 4 and 5 as byte pairs per 8 pixels).
void tr_make_tile_graphics(uint8_t *region3, uint8_t *region4);
// Sprites: region 1 (4-bit plane, left pixel in the low nibble) and region 2
// (2-bit plane, four pixels per byte, leftmost in bits 1..0).
void tr_make_sprite_graphics(uint8_t *region1, uint8_t *region2);
// Samples: the high (even) byte of every 16-bit sample word of region 6, a
// signed 8-bit sine of 64 samples per period.
void tr_make_samples(uint8_t *region6);
