| Star field, fifth state: on to the steady state.

#include "star_field.h"

	move.l	#STAR_STEADY,STATE_ROUTINE(%a4)
	rts
