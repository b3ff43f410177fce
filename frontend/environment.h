// TVN_* variables of the process. "Set" means present, whatever the value.
#pragma once

bool env_set(const char *name);

// The variable's integer value (as settings.ini reads numbers), or `fallback`
// when it is not set.
int env_int(const char *name, int fallback);

// TVN_SPRLAG: frames the sprites lag the picture; the default when unset or
// beyond the frames the sprite history keeps.
int sprite_lag();

// TVN_AUDIO_TARGET_MS: the audio queue length aimed at, in milliseconds; the
// default when unset or not a positive number.
double audio_target_ms();
