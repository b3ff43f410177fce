// ROM checksum: the test ROM balanced to sum 0, whatever its last word
// holds, and to sums that fail, 1 and 0xFFFF among them. The test ROM is
// summed as it stands, through the board the verify mode runs on.
#include <map>

#include "native/q7mem_shim.h"
#include "tests/game/twins/selftest.h"

namespace {

constexpr uint32_t SUMMED_END = 0x0FFFFE;  // the last word is not summed
// The word that balances the sum: the last one summed, which no code uses.
constexpr uint32_t BALANCE = SUMMED_END - 2;
constexpr uint16_t FAILING_SUMS[] = {1, 0x8000, 0xFFFF};

// The sum of the summed words with the case's ROM bytes in place.
uint16_t rom_sum(const TwinCase &c) {
  q7mem_t *board = tvn_native_fm();
  uint16_t sum = 0;
  for (uint32_t a = 0; a < SUMMED_END; a += 2) sum = uint16_t(sum + rd16(board, a));
  std::map<uint32_t, uint8_t> patched;
  for (auto [a, v] : c.rom) patched[a] = v;
  for (auto [a, v] : patched)
    if (a < SUMMED_END) sum = uint16_t(sum + ((v - rd8(board, a)) << (a % 2 ? 0 : 8)));
  return sum;
}

}  // namespace

TWIN_CASES(0017A0, 6) {
  bool passes = rng.one_in(2);
  uint16_t wanted = passes ? 0 : rng.one_in(2) ? rng.pick(FAILING_SUMS) : uint16_t(1 + rng.below(0xFFFF));
  selftest::report_ends_case(c, CHECKSUM_FAILED);
  c.rom16(SUMMED_END, uint16_t(rng.next()));
  c.rom16(BALANCE, 0);
  c.rom16(BALANCE, uint16_t(wanted - rom_sum(c)));
  c.sp = TW_STACK - 2 * rng.below(64);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
