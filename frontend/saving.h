// Keeping the user's state at exit and from the menu: eeprom.nv and
// settings.ini, each replaced whole or not at all. A failure is reported and
// the old file stays.
#pragma once

struct Settings;
struct q7_machine_t;

inline constexpr char kSettingsFile[] = "settings.ini";
inline constexpr char kEepromFile[] = "eeprom.nv";

void save_settings(const Settings &s);
void save_eeprom(const q7_machine_t &m);
