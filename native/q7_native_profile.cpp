// The profile file: which routines proved clean in a verify run and what
// they cost the interpreter, written after such a run and read at start-up
// to decide which routines run natively and what each call is charged.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board/replace_file.h"
#include "native/q7_native.h"
#include "native/q7_native_state.h"

using namespace tvn;

namespace {

constexpr size_t LINE_BUFFER = 512;  // a longer line is taken in pieces of 511
constexpr size_t WORD_MAX = 15;

const char *skip_space(const char *s) {
  while (std::isspace(static_cast<unsigned char>(*s))) s++;
  return s;
}

// Unsigned digits in base 10 or 16 with an optional sign; saturates instead
// of wrapping, so no oversized number can alias a small one.
const char *read_number(const char *s, int base, bool *negative, uint64_t *out) {
  s = skip_space(s);
  *negative = *s == '-';
  if (*s == '+' || *s == '-') s++;
  if (base == 16 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && std::isxdigit(uint8_t(s[2])))
    s += 2;
  uint64_t v = 0;
  const char *start = s;
  for (;; s++) {
    int digit;
    if (*s >= '0' && *s <= '9')
      digit = *s - '0';
    else if (base == 16 && std::isxdigit(static_cast<unsigned char>(*s)))
      digit = std::tolower(static_cast<unsigned char>(*s)) - 'a' + 10;
    else
      break;
    v = v > (UINT64_MAX - digit) / base ? UINT64_MAX : v * base + digit;
  }
  *out = v;
  return s == start ? nullptr : s;
}

// One line as "%x\t%15s\t%llu" reads it: a hexadecimal address, a word of at
// most 15 non-blank characters, a decimal number, white space of any length
// between them; the rest of the line is ignored.
struct profile_line_t {
  uint64_t addr;
  bool addr_negative;
  char word[WORD_MAX + 1];
  uint64_t number;
  bool number_negative;
};

bool parse_line(const char *s, profile_line_t *p) {
  s = read_number(s, 16, &p->addr_negative, &p->addr);
  if (!s) return false;
  s = skip_space(s);
  size_t n = 0;
  while (*s && !std::isspace(static_cast<unsigned char>(*s)) && n < WORD_MAX) p->word[n++] = *s++;
  p->word[n] = '\0';
  if (n == 0) return false;
  return read_number(s, 10, &p->number_negative, &p->number) != nullptr;
}

// The row of an address, or -1. Negative and oversized addresses match
// nothing instead of wrapping onto a row.
int find_row(const profile_line_t &p) {
  if (p.addr_negative || p.addr > 0xFFFFFFFF) return -1;
  uint32_t lo = 0, hi = tvn_native_count;
  while (lo < hi) {
    uint32_t mid = (lo + hi) / 2;
    if (tvn_native_table[mid].addr < p.addr)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < tvn_native_count && tvn_native_table[lo].addr == p.addr ? int(lo) : -1;
}

// A clean charge: negative numbers charge nothing, oversized ones are clamped
// to what the interpreter's slice arithmetic can take.
uint32_t charge_of(const profile_line_t &p) {
  if (p.number_negative) return 0;
  return p.number > TVN_MAX_CHARGE ? TVN_MAX_CHARGE : uint32_t(p.number);
}

// Applies the lines one by one, then blocks every row a matching profile
// does not list.
class profile_reader {
 public:
  profile_reader() : marked_(tvn_native_count, false) {}

  void line(const char *s) {
    if (s[0] == '#' || !est) return;
    profile_line_t p;
    if (!parse_line(s, &p)) return;
    int row = find_row(p);
    if (row < 0) return;
    marked_[row] = true;
    matches_++;
    if (std::strcmp(p.word, "dirty") == 0)
      est[row].blocked = 1;
    else
      est[row].cycles = charge_of(p);
  }

  int finish() {
    if (matches_ != 0)
      for (uint32_t r = 0; r < tvn_native_count; r++)
        if (!marked_[r]) est[r].blocked = 1;
    return matches_;
  }

 private:
  std::vector<bool> marked_;
  int matches_ = 0;
};

}  // namespace

int q7_native_profile_save(const char *path) {
  std::string text = "# addr\tstatus\tavg_cycles\tverified\tmismatches\tname\n";
  for (uint32_t r = 0; est && r < tvn_native_count; r++) {
    const tvn_entry_stats_t &e = est[r];
    if (e.verified == 0) continue;
    char row[128];
    std::snprintf(row, sizeof row, "%06X\t%s\t%llu\t%llu\t%llu\t%s\n", tvn_native_table[r].addr,
                  e.mismatches == 0 ? "clean" : "dirty",
                  (unsigned long long)(e.verify_cycles / e.verified),
                  (unsigned long long)e.verified, (unsigned long long)e.mismatches,
                  tvn_native_table[r].name);
    text += row;
  }
  return tvn_replace_file(path, text.data(), text.size()) ? 0 : -1;
}

int q7_native_profile_load(const char *path) {
  FILE *f = std::fopen(path, "r");
  if (!f) return -1;
  profile_reader reader;
  char buf[LINE_BUFFER];
  while (std::fgets(buf, sizeof buf, f)) reader.line(buf);
  std::fclose(f);
  reader.finish();
  return 0;
}

int q7_native_profile_load_string(const char *text) {
  profile_reader reader;
  char buf[LINE_BUFFER];
  for (const char *s = text; *s;) {
    const char *end = std::strchr(s, '\n');
    size_t len = end ? size_t(end - s) : std::strlen(s);
    size_t keep = len < LINE_BUFFER - 1 ? len : LINE_BUFFER - 1;
    std::memcpy(buf, s, keep);
    buf[keep] = '\0';
    reader.line(buf);
    if (!end) break;
    s = end + 1;
  }
  return reader.finish();
}
