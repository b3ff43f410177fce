// A flat 68k program from the cross toolchain: the bytes objcopy wrote, the
// address they load at, and the symbol table nm printed.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct M68kImage {
  uint32_t base = 0;
  std::vector<uint8_t> bytes;
  std::unordered_map<std::string, uint32_t> symbols;

  // Address of a symbol; throws std::runtime_error when there is none.
  uint32_t at(const std::string &name) const;
};

// Reads <stem>.bin and <stem>.sym; the load address is the symbol
// __image_base. Throws std::runtime_error when either file is unusable.
M68kImage load_m68k_image(const std::string &stem);
