#include "board/q7_pages.h"

namespace {

constexpr uint32_t kPageSize = M68K_PAGE_MASK + 1;

// The page's host bytes when the whole page is one run of directly mapped
// bytes (q7_ram_ptr gives the same decode as the callbacks), else null.
uint8_t *direct_page(q7_machine_t *m, uint32_t base) {
  uint8_t *p = q7_ram_ptr(m, base);
  return p && q7_ram_ptr(m, base + kPageSize - 1) == p + kPageSize - 1 ? p : nullptr;
}

}  // namespace

void q7_build_memory_map(q7_machine_t *m, m68k_memory_map *map) {
  constexpr uint32_t kRomEnd = 0x200000;  // writes there are dropped by the callbacks
  for (uint32_t i = 0; i < (1u << (24 - M68K_PAGE_SHIFT)); i++) {
    const uint32_t base = i << M68K_PAGE_SHIFT;
    uint8_t *p = direct_page(m, base);
    map->read[i] = p;
    map->write[i] = base < kRomEnd ? nullptr : p;
  }
}
