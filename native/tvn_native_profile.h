// The profile built into the program, in the profile file's format.
#pragma once

extern const char tvn_native_profile_text[];
