// The test ROM's board set up for running twins (tests/game/twins): booted,
// its main loop parked, the native layer attached; a case's memory put in
// place and its twin entered through the test ROM's twin dispatcher.
#pragma once

#include <cstdint>
#include <string>

#include "native/tvn_native.h"
#include "tests/board/board_driver.h"
#include "tests/game/twins/twin.h"

class TwinBoard {
 public:
  // verify: the native layer's mode (1 verify, 0 normal without a profile).
  explicit TwinBoard(int verify);
  bool ok() const { return ok_; }
  const std::string &error() const { return error_; }
  q7_machine_t *m() { return b_.m(); }

  // Work and shared RAM as random as the seed makes it, then the case's RAM
  // and ROM bytes, its inputs and its return address at its A7. "" when the
  // case's bytes are all where they may be, else why not.
  std::string prepare(const TwinCase &c, uint64_t seed);
  // Puts back the ROM bytes the last prepare replaced.
  void restore_rom();

  // Writes the request record and points the CPU at the dispatcher, which
  // enters the routine at addr with the case's registers.
  void start(uint32_t addr, const TwinCase &c);
  // Runs the CPU until the routine has come back to TW_RETURN; false when it
  // has not within `cycles`.
  bool run_until_done(int cycles);
  // Starts the native layer afresh in the board's mode, dropping a
  // verification still under way.
  void restart_native();
  // The registers at the routine's entry, for a native call.
  static tvn_ctx_t context(uint32_t addr, const TwinCase &c);

 private:
  TestBoard b_;
  int verify_;
  bool ok_ = false;
  std::string error_;
  TwinBytes old_rom_;
};
