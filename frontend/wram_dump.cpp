/*
 * Takes the dump prefix and interval from the environment once, then tests each finished frame's
 * count against them.
 */
#include "frontend/wram_dump.h"

#include <cstdlib>

#include "board/q7.h"
#include "board/replace_file.h"
#include "frontend/environment.h"

WramDump WramDump::from_environment() {
  WramDump d;
  if (const char *p = std::getenv("TVN_WRAM_DUMP")) d.prefix = p;
  int every = env_int("TVN_WRAM_EVERY", 60);
  // At least 1, because after_frame takes a remainder by it; TVN_WRAM_EVERY=0 thus dumps every
  // frame.
  d.every = every >= 1 ? every : 1;
  return d;
}

void WramDump::after_frame(const q7_machine_t &m) const {
  if (!prefix || m.frame_count % uint64_t(every) != 0) return;
  const std::string name =
      *prefix + "_" + std::to_string(static_cast<unsigned long long>(m.frame_count)) + ".bin";
  tvn_replace_file(name.c_str(), m.wram, sizeof m.wram);
}
