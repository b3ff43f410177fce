// Keeping the user's state between runs: settings.ini and eeprom.nv, read at
// start-up and written at exit (settings.ini also from the menu), each
// replaced whole or not at all; a failed save is reported and the old file
// stays. A file that exists but cannot be read is reported at start-up and
// is not written over for the rest of the run: what it holds is unknown.
#pragma once

struct Settings;
struct q7_machine_t;

inline constexpr char kSettingsFile[] = "settings.ini";
inline constexpr char kEepromFile[] = "eeprom.nv";

// Main thread only, before any save.
void load_settings(Settings &s);
// A missing or short file leaves the EEPROM erased.
void load_eeprom(q7_machine_t &m);

void save_settings(const Settings &s);
void save_eeprom(const q7_machine_t &m);
