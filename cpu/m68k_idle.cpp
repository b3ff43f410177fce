// Whether a CPU would run anything at all, asked of a saved context too, so
// that a host can let a sleeping CPU's time pass without loading it.
#include <cstring>

#include "cpu/m68k.h"
#include "cpu/m68k_core.h"

bool m68k_idle(const void *context, unsigned level) {
  m68k::Cpu saved;
  if (context) std::memcpy(&saved, context, sizeof saved);
  const m68k::Cpu &c = context ? saved : m68k::cpu;
  level &= 7;
  // As m68k_set_irq and the execute loop see it: level 7 is taken on a new rise.
  const bool taken = level > c.int_mask || (level == 7 && (c.nmi_pending || c.irq_level != 7));
  return (c.stopped | c.halted) && !taken;
}
