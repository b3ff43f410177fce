/*
 * Turns a .bin/.sym pair into an M68kImage: the raw bytes first, then the symbol table, and last
 * the load address. That address is looked up through at(), so a symbol file without __image_base
 * fails at load time.
 */
#include "tests/cpu020/m68k_image.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

uint32_t M68kImage::at(const std::string &name) const {
  auto it = symbols.find(name);
  if (it == symbols.end()) throw std::runtime_error("68k image has no symbol " + name);
  return it->second;
}

M68kImage load_m68k_image(const std::string &stem) {
  M68kImage image;
  std::ifstream bin(stem + ".bin", std::ios::binary);
  std::ifstream sym(stem + ".sym");
  if (!bin || !sym) throw std::runtime_error("cannot read 68k image " + stem + ".bin/.sym");
  image.bytes.assign(std::istreambuf_iterator<char>(bin), std::istreambuf_iterator<char>());
  // Lines of nm: "<hex address> <type> <name>".
  std::string line;
  while (std::getline(sym, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    // Lines without three fields, such as undefined symbols, which nm prints with no address, are
    // skipped; a repeated name keeps its last address.
    if (fields >> address >> type >> name) image.symbols[name] = uint32_t(std::stoul(address, nullptr, 16));
  }
  image.base = image.at("__image_base");
  return image;
}
