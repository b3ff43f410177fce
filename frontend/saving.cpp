#include "frontend/saving.h"

#include <cstdio>

#include "board/eeprom93c46.h"
#include "frontend/settings.h"

void save_settings(const Settings &s) {
  if (!settings_write(s, kSettingsFile)) std::fprintf(stderr, "cannot write %s\n", kSettingsFile);
}

void save_eeprom(const q7_machine_t &m) {
  if (q7_eeprom_save(&m, kEepromFile) != 0) std::fprintf(stderr, "cannot write %s\n", kEepromFile);
}
