#include "frontend/saving.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "board/eeprom93c46.h"
#include "frontend/settings.h"

namespace {

// The files of this run that could not be read at start-up.
bool settings_kept = false;
bool eeprom_kept = false;

// Whether `path` exists but cannot be opened for reading; said when so.
bool unreadable(const char *path) {
  if (FILE *f = std::fopen(path, "rb")) {
    std::fclose(f);
    return false;
  }
  if (errno == ENOENT) return false;
  std::fprintf(stderr, "cannot read %s: %s; it is left as it is\n", path, std::strerror(errno));
  return true;
}

}  // namespace

void load_settings(Settings &s) {
  settings_kept = unreadable(kSettingsFile);
  s.load(kSettingsFile);
}

void load_eeprom(q7_machine_t &m) {
  eeprom_kept = unreadable(kEepromFile);
  q7_eeprom_load(&m, kEepromFile);
}

void save_settings(const Settings &s) {
  if (settings_kept) return;
  if (!settings_write(s, kSettingsFile)) std::fprintf(stderr, "cannot write %s\n", kSettingsFile);
}

void save_eeprom(const q7_machine_t &m) {
  if (eeprom_kept) return;
  if (q7_eeprom_save(&m, kEepromFile) != 0) std::fprintf(stderr, "cannot write %s\n", kEepromFile);
}
