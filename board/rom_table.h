// The fourteen ROM images of the board and where each lands in the seven ROM
// regions. Shared by the loader and by the tool that builds the test ROM set.
#pragma once

#include <cstdint>

inline constexpr int TVN_ROM_REGIONS = 7;
inline constexpr int TVN_ROM_IMAGES = 14;

// Byte size of each region, allocated zero-filled by the loader.
inline constexpr uint64_t kRomRegionSize[TVN_ROM_REGIONS] = {
    0x200000, 0x200000, 0x100000, 0x200000, 0x100000, 0x180000, 0x800000,
};

// CRC-32 of each image, in row order. The supported ROM set's values go here
// before a dumped set can load; these placeholders are the ones the build's
// test ROM set is forged to.
inline constexpr uint32_t kRomSetCrc32[TVN_ROM_IMAGES] = {
    0x7E5A0101, 0x7E5A0202, 0x7E5A0303, 0x7E5A0404, 0x7E5A0505,
    0x7E5A0606, 0x7E5A0707, 0x7E5A0808, 0x7E5A0909, 0x7E5A0A0A,
    0x7E5A0B0B, 0x7E5A0C0C, 0x7E5A0D0D, 0x7E5A0E0E,
};

// Placement modes: how source byte k of an image maps into its region.
enum : uint8_t {
  TVN_PLACE_PLAIN = 0,   // o + k
  TVN_PLACE_EVERY2 = 1,  // o + 2k
  TVN_PLACE_EVERY4 = 2,  // o + 4k
  TVN_PLACE_PAIRS4 = 3,  // bytes 2j, 2j+1 to o + 4j, o + 4j + 1
};

struct tvn_rom_row_t {
  const char *label;  // only shown in error messages
  uint32_t crc;
  uint8_t region;
  uint8_t mode;
  uint64_t offset;
  uint64_t length;
};

inline constexpr tvn_rom_row_t ROMS[TVN_ROM_IMAGES] = {
    {"main program lane 0", kRomSetCrc32[0], 0, TVN_PLACE_EVERY4, 0, 0x40000},
    {"main program lane 1", kRomSetCrc32[1], 0, TVN_PLACE_EVERY4, 1, 0x40000},
    {"main program lane 2", kRomSetCrc32[2], 0, TVN_PLACE_EVERY4, 2, 0x40000},
    {"main program lane 3", kRomSetCrc32[3], 0, TVN_PLACE_EVERY4, 3, 0x40000},
    {"sprite graphics low even", kRomSetCrc32[4], 1, TVN_PLACE_EVERY2, 0, 0x100000},
    {"sprite graphics low odd", kRomSetCrc32[5], 1, TVN_PLACE_EVERY2, 1, 0x100000},
    {"sprite graphics upper", kRomSetCrc32[6], 2, TVN_PLACE_PLAIN, 0, 0x100000},
    {"tile graphics low word 0", kRomSetCrc32[7], 3, TVN_PLACE_PAIRS4, 0, 0x100000},
    {"tile graphics low word 1", kRomSetCrc32[8], 3, TVN_PLACE_PAIRS4, 2, 0x100000},
    {"tile graphics upper", kRomSetCrc32[9], 4, TVN_PLACE_PLAIN, 0, 0x100000},
    {"sound program high", kRomSetCrc32[10], 5, TVN_PLACE_EVERY2, 0x100000, 0x40000},
    {"sound program low", kRomSetCrc32[11], 5, TVN_PLACE_EVERY2, 0x100001, 0x40000},
    {"samples bank 0", kRomSetCrc32[12], 6, TVN_PLACE_EVERY2, 0, 0x200000},
    {"samples bank 1", kRomSetCrc32[13], 6, TVN_PLACE_EVERY2, 0x400000, 0x200000},
};

// Region offset of source byte k of an image placed by `mode` at offset o;
// -1 for a mode that places nothing.
constexpr int64_t tvn_rom_place(uint8_t mode, uint64_t o, uint64_t k) {
  switch (mode) {
    case TVN_PLACE_PLAIN: return int64_t(o + k);
    case TVN_PLACE_EVERY2: return int64_t(o + 2 * k);
    case TVN_PLACE_EVERY4: return int64_t(o + 4 * k);
    case TVN_PLACE_PAIRS4: return int64_t(o + 4 * (k >> 1) + (k & 1));
    default: return -1;
  }
}
