/*
 * Turns the command line into a NativeOptions and then applies it to a board.
 * parse_native_options() starts from the defaults and lets later arguments overwrite earlier ones,
 * while the two address lists grow with every use of their option. setup_native_layer() hands over
 * the lists, enables the layer and last chooses a profile, in that order.
 */
#include "frontend/native_options.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "native/q7_native.h"
#include "native/tvn_native_profile.h"

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void parse_address_list(const char *text, std::vector<uint32_t> &list) {
  const char *p = text;
  for (;;) {
    while (std::isspace(static_cast<unsigned char>(*p))) p++;
    // The prefix is skipped only when a digit follows it: a bare "0x" reads as 0, and its x then
    // ends the list.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hex_digit(p[2]) >= 0) p += 2;
    // Saturates: an address beyond 32 bits is one that no routine has.
    uint64_t v = 0;
    for (int d; (d = hex_digit(*p)) >= 0; p++) v = std::min<uint64_t>(v * 16 + d, UINT32_MAX);
    // Pushed even when no digit was read, so "100," appends 0x100 and then 0.
    list.push_back(uint32_t(v));
    if (*p != ',') return;
    p++;
  }
}

NativeOptions parse_native_options(int argc, char **argv) {
  NativeOptions o;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    auto is = [arg](const char *option) { return std::strcmp(arg, option) == 0; };
    // Options with a value take the next argument; as the last one they do nothing.
    const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (is("--interpreter")) {
      o.native = false;
    } else if (is("--native")) {
      o.native = true;
    } else if (is("--native-verify")) {
      // A later --interpreter clears only `native`; setup_native_layer() then returns before it
      // looks at `verify`.
      o.verify = o.native = true;
    } else if (is("--native-report")) {
      o.report = true;
    } else if (is("--native-force")) {
      o.force = true;
    } else if (value && is("--native-profile")) {
      o.profile_in = value;
      // Steps over the value so that it is not itself read as an option.
      i++;
    } else if (value && is("--native-profile-out")) {
      o.profile_out = value;
      i++;
    } else if (value && is("--native-only")) {
      parse_address_list(value, o.only_list);
      i++;
    } else if (value && is("--native-skip")) {
      parse_address_list(value, o.skip_list);
      i++;
    }
  }
  return o;
}

void setup_native_layer(q7_machine_t *m, const NativeOptions &o) {
  if (!o.native) {
    std::fprintf(stderr, "interpreter mode (reference)\n");
    return;
  }
  q7_native_set_filter(o.only_list.data(), uint32_t(o.only_list.size()), o.skip_list.data(),
                       uint32_t(o.skip_list.size()));
  q7_native_enable(m, o.verify);
  // A verify run measures every routine afresh: no profile applies.
  if (!o.verify) {
    // A named profile that fails to load is only reported; the built-in one does not step in, and
    // `force` counts only beside the built-in one.
    if (o.profile_in) {
      if (q7_native_profile_load(o.profile_in->c_str()) != 0)
        std::fprintf(stderr, "cannot read profile %s\n", o.profile_in->c_str());
    } else {
      q7_native_profile_load_string(tvn_native_profile_text);
      if (o.force) tvn_native_allow_unprofiled();
    }
  }
  std::fprintf(stderr, "recompiled game code enabled%s\n", o.verify ? " (verify)" : "");
}
