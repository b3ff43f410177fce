/*
 * Builds a board from a ROM set, frees it only if q7_init succeeded, and steps it a whole frame at
 * a time.
 */
#include "tests/board/board_driver.h"

#include "tools/testrom/testrom.h"

TestBoard::TestBoard(const std::string &zip) : m_(std::make_unique<q7_machine_t>()) {
  char err[256] = {};
  ok_ = q7_init(m_.get(), zip.c_str(), err, sizeof err) == 0;
  error_ = err;
}

TestBoard::~TestBoard() {
  if (ok_) q7_free(m_.get());
}

void TestBoard::run(int frames) {
  for (int i = 0; i < frames; i++) q7_run_frame(m());
}

bool TestBoard::boot(int limit) {
  for (int i = 0; i < limit; i++) {
    if (rd32(TR_MAGIC) == TR_MAGIC_VALUE) return true;
    q7_run_frame(m());
  }
  // Looks once more, since the last frame run may have finished the boot.
  return rd32(TR_MAGIC) == TR_MAGIC_VALUE;
}
