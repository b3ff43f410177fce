// The native-routine layer's options from the command line, and setting the
// layer up from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct q7_machine_t;

struct NativeOptions {
  bool native = true;
  bool verify = false;
  bool report = false;       // native report after a headless run
  std::optional<std::string> profile_in;   // absent: the built-in profile
  std::optional<std::string> profile_out;  // written after a headless run
  std::vector<uint32_t> only_list;
  std::vector<uint32_t> skip_list;
  bool force = false;
};

NativeOptions parse_native_options(int argc, char **argv);

// Appends the comma-separated hexadecimal addresses of `text` to `list`. An
// item without digits reads as 0; a character other than a comma ends the
// list after the item before it.
void parse_address_list(const char *text, std::vector<uint32_t> &list);

// Attaches the layer to the board (or, without `native`, leaves every routine
// interpreted) and prints which it did.
void setup_native_layer(q7_machine_t *m, const NativeOptions &o);
