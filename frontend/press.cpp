/*
 * Parses scripted presses from arguments or from one comma-separated string and applies them to
 * the input words. Both list builders go through parse_press() and silently drop what it rejects.
 * apply_presses() then looks each held key up in kControls to find its word and bit.
 */
#include "frontend/press.h"

#include <cstring>
#include <string>

#include "frontend/text_number.h"

namespace {

// A number as scanf's %d reads it: at least one digit.
bool read_int(const char *&p, int32_t &out) {
  const char *end = nullptr;
  out = text_to_int(p, &end);
  // An end that has not moved means that no digits were read.
  if (end == p) return false;
  p = end;
  return true;
}

enum class Word { buttons, dirs, system };

struct Control {
  char key;
  Word word;
  int bit;
};

constexpr Control kControls[] = {
    {'1', Word::buttons, 12}, {'2', Word::buttons, 13}, {'5', Word::system, 4},
    {'u', Word::dirs, 0},     {'d', Word::dirs, 1},     {'l', Word::dirs, 2},
    {'r', Word::dirs, 3},     {'z', Word::buttons, 0},  {'x', Word::buttons, 1},
};

}  // namespace

std::optional<Press> parse_press(const char *text) {
  Press p{};
  // Testing for the empty string first keeps text[1] within the string.
  if (text[0] == '\0' || text[1] != ':') return std::nullopt;
  p.key = text[0];
  const char *c = text + 2;
  if (!read_int(c, p.from) || *c++ != '-' || !read_int(c, p.to)) return std::nullopt;
  return p;
}

PressList press_args(int argc, char **argv) {
  PressList list;
  // Stops one short of the end so that argv[i + 1] is always an argument.
  for (int i = 1; i < argc - 1; i++)
    if (std::strcmp(argv[i], "--press") == 0)
      if (auto p = parse_press(argv[i + 1])) list.push_back(*p);
  return list;
}

PressList press_env(const char *value) {
  PressList list;
  std::string all(value);
  // After the last item `start` becomes size + 1, which ends the loop; a trailing comma only
  // yields one more empty item.
  for (size_t start = 0; start <= all.size();) {
    size_t comma = all.find(',', start);
    if (comma == std::string::npos) comma = all.size();
    std::string item = all.substr(start, comma - start);
    if (!item.empty())
      if (auto p = parse_press(item.c_str())) list.push_back(*p);
    start = comma + 1;
  }
  return list;
}

void apply_presses(const PressList &presses, int32_t n, InputWords &in) {
  for (const Press &p : presses) {
    if (n < p.from || n > p.to) continue;
    // A key that is not in the table passes parsing but changes nothing here.
    for (const Control &c : kControls) {
      if (c.key != p.key) continue;
      switch (c.word) {
        // Clearing means pressed: 'x' is bit 1 and turns 0xFFFF into 0xFFFD.
        case Word::buttons: in.buttons &= uint16_t(~(1u << c.bit)); break;
        case Word::dirs: in.dirs &= uint16_t(~(1u << c.bit)); break;
        case Word::system: in.system &= uint8_t(~(1u << c.bit)); break;
      }
    }
  }
}
