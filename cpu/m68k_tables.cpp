// Builds the opcode tables of both CPU types once.
#include <cstring>
#include <memory>

#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k {

namespace for_000 {
#include "cpu/m68k_installers.inc"
}
namespace for_020 {
#include "cpu/m68k_installers.inc"
// Fills in every 68020-only opcode; called after the instructions both
// CPUs share are installed.
void install_020_ops(OpTable &table);
}

OpTable op_tables[2];

static void op_illegal(uint16_t) { illegal_instruction(); }
static void op_line_a(uint16_t) { line_a(); }
static void op_line_f(uint16_t) { line_f(); }

static void build(OpTable &t, bool is020) {
  t.is_020 = is020;
  for (unsigned op = 0; op < 0x10000; op++) {
    ChainHandler fn = (op >> 12) == 0xA ? unchained<op_line_a> : (op >> 12) == 0xF ? unchained<op_line_f> : unchained<op_illegal>;
    put(t, op, {{fn, fn}}, 4);
  }
  for (auto install : is020 ? for_020::installers : for_000::installers) install(t);
  if (!is020) return;
  // The 68020-only instructions are charged the default base; their
  // handlers add the rest.
  auto before = std::make_unique<ChainHandler[]>(0x10000);
  std::memcpy(before.get(), t.fn[0], sizeof t.fn[0]);
  for_020::install_020_ops(t);
  for (unsigned op = 0; op < 0x10000; op++)
    if (t.fn[0][op] != before[op]) t.cycles[op] = 4;
}

void build_tables() {
  static bool built;
  if (built) return;
  built = true;
  build(op_tables[0], false);
  build(op_tables[1], true);
}

}  // namespace m68k
