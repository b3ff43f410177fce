// TVN_WRAM_DUMP: the board's work RAM written to a file every few frames,
// for looking at the game's state from outside.
#pragma once

#include <optional>
#include <string>

struct q7_machine_t;

struct WramDump {
  std::optional<std::string> prefix;  // absent: no dumps
  int every = 60;                     // frames, at least 1

  // TVN_WRAM_DUMP and TVN_WRAM_EVERY.
  static WramDump from_environment();
  // "%s_%llu.bin" with the frame count when it is a multiple of `every`; a
  // file that cannot be written is skipped.
  void after_frame(const q7_machine_t &m) const;
};
