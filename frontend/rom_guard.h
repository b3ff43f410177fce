// The ROM set being run is never written over by an output, whatever name
// the output gives it (another spelling, a link, a hard link).
#pragma once

#include <initializer_list>
#include <string>

// Whether `a` and `b` name one existing file.
bool same_file(const char *a, const char *b);

// false, after a message, when one of `outputs` (null entries are skipped)
// is the ROM set at `rom`.
bool outputs_spare_rom_set(const std::string &rom, std::initializer_list<const char *> outputs);
