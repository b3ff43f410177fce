/*
 * Builds a zeroed board record with a 2 MB ROM of 0xEE bytes, fills three RAM ranges with the
 * address pattern, and only then enables the native layer.
 */
#include "tests/native/bare_machine.h"

#include "native/q7_native.h"

uint8_t ram_pattern(uint32_t addr) { return uint8_t(addr ^ (addr >> 8) ^ 0x5A); }

BareMachine::BareMachine(int verify)
    : m_(std::make_unique<q7_machine_t>()), rom_(0x200000, 0xEE) {
  m_->regions[0] = {rom_.data(), rom_.size()};
  for (uint32_t a = 0x400000; a < 0x420000; a++) *q7_ram_ptr(m(), a) = ram_pattern(a);
  for (uint32_t a = 0x440000; a < 0x448000; a++) *q7_ram_ptr(m(), a) = ram_pattern(a);
  for (uint32_t a = 0x600000; a < 0x640000; a++) *q7_ram_ptr(m(), a) = ram_pattern(a);
  q7_native_enable(m(), verify);
}
