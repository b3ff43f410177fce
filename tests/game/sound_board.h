// A board set up for the sound request code: the sound table, its entries
// in free ROM, both handler tables, and what a run of packets writes to the
// ring.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/routine_board.h"

using Mmio = std::vector<std::pair<uint32_t, uint8_t>>;

// The ring writes of packets from ring offset `at` on.
inline Mmio ring_bytes(unsigned &at, const std::vector<std::vector<uint8_t>> &packets) {
  Mmio out;
  for (const auto &p : packets)
    for (uint8_t v : p) {
      out.push_back({0xC00000 + at, v});
      at = (at + 1) & 0x3FF;
    }
  return out;
}

// The index store after a request's writes.
inline Mmio index_store(unsigned at) { return {{0xC00480, uint8_t(at >> 7)}, {0xC00481, uint8_t(at << 1)}}; }

// Packets from ring offset `at` on, and the index stored after them.
inline Mmio ring(unsigned at, const std::vector<std::vector<uint8_t>> &packets) {
  Mmio out = ring_bytes(at, packets);
  Mmio index = index_store(at);
  out.insert(out.end(), index.begin(), index.end());
  return out;
}

// A request routine keeps every register and returns past its return
// address.
inline void expect_registers_kept(const tvn_ctx_t &in, const tvn_ctx_t &out) {
  for (int n = 0; n < 8; n++) EXPECT_EQ(out.d[n], in.d[n]) << "D" << n;
  for (int n = 0; n < 7; n++) EXPECT_EQ(out.a[n], in.a[n]) << "A" << n;
  EXPECT_EQ(out.a[7], in.a[7] + 4);
}

inline constexpr uint32_t SOUND_TABLE = 0x0B5CFC, PLAY_HANDLERS = 0x0B568E, STOP_HANDLERS = 0x0B580A;
inline constexpr uint32_t CHANNEL_FLAGS = 0x40F0A2, SOUND_PACKET = 0x40F122;
inline constexpr uint32_t voice_busy(unsigned group, unsigned voice) { return 0x40F075 + (group - 1) * 8 + voice; }

// Kinds of entry, each with its handler distances as the game's tables hold
// them.
enum Kind : uint8_t { CHANNEL = 0, CHANNEL_SECOND = 1, VOICE = 2, RAW = 3, NONE = 4, ODD = 5 };

class SoundBoard {
 public:
  SoundBoard() {
    b.poke32(0x40F09C, SOUND_TABLE);
    b.poke8(0x40F0A0, 0);
    b.rom16(0x0B5EB4, 99);
    const uint16_t play[] = {10, 124, 192, 300, 322, 0}, stop[] = {10, 10, 66, 114, 114, 12};
    for (uint8_t k = 0; k <= ODD; k++) {
      b.rom16(PLAY_HANDLERS + 2 * k, play[k]);
      b.rom16(STOP_HANDLERS + 2 * k, stop[k]);
    }
    b.fill(CHANNEL_FLAGS, 128, 0);
    b.fill(voice_busy(1, 1), 32, 0);
    b.shared16(0xC00480, 0);
  }
  // The entry of code: its kind, then the handler's bytes.
  void entry(uint16_t code, Kind kind, std::vector<uint8_t> bytes) {
    uint32_t at = 0x0C0000 + 0x10 * uint32_t(code);
    b.rom32(SOUND_TABLE + 4 * uint32_t(code), at);
    b.rom8(at, kind);
    for (size_t n = 0; n < bytes.size(); n++) b.rom8(at + 1 + uint32_t(n), bytes[n]);
  }
  RoutineBoard b;
};
