#include "board/romset.h"

#include <zip.h>

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "board/crc32.h"
#include "board/q7.h"
#include "board/rom_table.h"

namespace {

[[gnu::format(printf, 3, 4)]] void say(char *err, size_t err_size, const char *fmt, ...) {
  if (!err || err_size == 0) return;
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(err, err_size, fmt, ap);
  va_end(ap);
}

// Directory entries are named with a trailing slash.
bool is_directory(const zip_stat_t &st) {
  if (!(st.valid & ZIP_STAT_NAME) || !st.name) return false;
  size_t n = std::strlen(st.name);
  return n > 0 && st.name[n - 1] == '/';
}

// First file entry whose CRC-32 is the row's, or -1.
zip_int64_t find_entry(zip_t *za, uint32_t crc) {
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t j = 0; j < n; j++) {
    zip_stat_t st;
    if (zip_stat_index(za, zip_uint64_t(j), 0, &st) != 0) continue;
    if (!(st.valid & ZIP_STAT_CRC) || is_directory(st)) continue;
    if (st.crc == crc) return j;
  }
  return -1;
}

// Reads exactly `len` bytes of entry j into buf; false on a read error, a
// short or long entry, or bytes whose CRC-32 is not the row's.
bool extract(zip_t *za, zip_int64_t j, uint8_t *buf, uint64_t len, uint32_t crc) {
  zip_file_t *f = zip_fopen_index(za, zip_uint64_t(j), 0);
  if (!f) return false;
  uint64_t got = 0;
  while (got < len) {
    zip_int64_t r = zip_fread(f, buf + got, len - got);
    if (r <= 0) break;
    got += uint64_t(r);
  }
  uint8_t extra;
  bool at_end = got == len && zip_fread(f, &extra, 1) == 0;
  zip_fclose(f);
  return at_end && tvn_crc32(buf, len) == crc;
}

void place(uint8_t *region, const tvn_rom_row_t &row, const uint8_t *src) {
  uint64_t n = row.mode == TVN_PLACE_PAIRS4 ? row.length & ~uint64_t(1) : row.length;
  for (uint64_t k = 0; k < n; k++) {
    int64_t at = tvn_rom_place(row.mode, row.offset, k);
    if (at < 0) return;
    region[at] = src[k];
  }
}

struct zip_closer {
  void operator()(zip_t *za) const { zip_discard(za); }
};

}  // namespace

void tvn_romset_free(q7_machine_t *m) {
  for (q7_region_t &r : m->regions) {
    std::free(r.data);
    r = {nullptr, 0};
  }
}

int tvn_romset_load(q7_machine_t *m, const char *zip_path, char *err, size_t err_size) {
  for (q7_region_t &r : m->regions) r = {nullptr, 0};

  int zerr = 0;
  std::unique_ptr<zip_t, zip_closer> za(zip_open(zip_path, ZIP_RDONLY, &zerr));
  if (!za) {
    // The number alone tells a person nothing; libzip's text says why.
    zip_error_t why;
    zip_error_init_with_code(&why, zerr);
    say(err, err_size, "cannot open zip '%s' (libzip %d: %s)", zip_path, zerr,
        zip_error_strerror(&why));
    zip_error_fini(&why);
    return -1;
  }

  for (int r = 0; r < TVN_ROM_REGIONS; r++) {
    auto *p = static_cast<uint8_t *>(std::calloc(kRomRegionSize[r], 1));
    if (!p) {
      tvn_romset_free(m);
      return -1;
    }
    m->regions[r] = {p, kRomRegionSize[r]};
  }

  for (const tvn_rom_row_t &row : ROMS) {
    zip_int64_t j = find_entry(za.get(), row.crc);
    if (j < 0) {
      say(err, err_size, "missing ROM %s (CRC %08x)", row.label, row.crc);
      tvn_romset_free(m);
      return -1;
    }
    // The stated size is checked before anything is allocated for it, so a
    // header claiming gigabytes costs nothing.
    zip_stat_t st;
    zip_stat_index(za.get(), zip_uint64_t(j), 0, &st);
    uint64_t stated = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    std::unique_ptr<uint8_t, decltype(&std::free)> buf(nullptr, &std::free);
    if (stated == row.length) buf.reset(static_cast<uint8_t *>(std::malloc(row.length)));
    if (!buf || !extract(za.get(), j, buf.get(), row.length, row.crc)) {
      uint64_t shown = stated == row.length ? 0 : stated;
      say(err, err_size, "bad size or extract failure for %s (%" PRIu64 " bytes)", row.label, shown);
      tvn_romset_free(m);
      return -1;
    }
    place(m->regions[row.region].data, row, buf.get());
  }
  return 0;
}
