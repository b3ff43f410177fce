// Writes a zip archive of in-memory entries (the test ROM set and the test
// fixtures made from it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct tvn_zip_entry {
  std::string name;  // a trailing '/' makes a directory-style name
  std::vector<uint8_t> data;
};

// Deflated when `compress`, else stored. false with a message on failure.
bool tvn_zip_write(const std::string &path, const std::vector<tvn_zip_entry> &entries,
                   bool compress, std::string *err);
