// A board record without ROM set, sound board or CPU run, attached to the
// native layer: enough for the memory path and the helpers of native code.
// Every RAM byte starts as a pattern of its address, so old values in the
// journal can be told apart.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/q7.h"

uint8_t ram_pattern(uint32_t addr);

class BareMachine {
 public:
  explicit BareMachine(int verify = 0);
  q7_machine_t *m() { return m_.get(); }

 private:
  std::unique_ptr<q7_machine_t> m_;
  std::vector<uint8_t> rom_;
};
