#include "native/tvn_native_profile.h"

// Empty: without a profile file every routine is interpreted.
const char tvn_native_profile_text[] = "";
