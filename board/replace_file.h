// Replacing a file so that it is never left short or empty: the new bytes go
// to a temporary file beside it, reach the disk, and are renamed over it.
#pragma once

#include <cstddef>

// true when `path` now holds exactly the `size` bytes at `data`. On failure
// the old file, if any, is left as it was and the temporary file removed.
bool tvn_replace_file(const char *path, const void *data, size_t size);
