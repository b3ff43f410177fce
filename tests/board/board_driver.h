// A board built from a ROM set zip (the build's test ROM set by default),
// run frame by frame and inspected through its RAM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/q7.h"

class TestBoard {
 public:
  explicit TestBoard(const std::string &zip = TVN_TEST_ROMSET);
  ~TestBoard();
  TestBoard(const TestBoard &) = delete;
  TestBoard &operator=(const TestBoard &) = delete;

  bool ok() const { return ok_; }
  const std::string &error() const { return error_; }
  q7_machine_t *m() { return m_.get(); }

  void run(int frames);
  // Runs frames until the main program has finished booting; false if it
  // has not after `limit` frames.
  bool boot(int limit = 20);

  // Big-endian values on the main bus, read without side effects on RAM.
  uint8_t rd8(uint32_t addr) { return q7_bus_rd8(m(), addr); }
  uint16_t rd16(uint32_t addr) { return uint16_t(rd8(addr) << 8 | rd8(addr + 1)); }
  uint32_t rd32(uint32_t addr) { return uint32_t(rd16(addr)) << 16 | rd16(addr + 2); }
  void wr8(uint32_t addr, uint8_t v) { q7_bus_wr8(m(), addr, v); }

 private:
  std::unique_ptr<q7_machine_t> m_;
  bool ok_ = false;
  std::string error_;
};
