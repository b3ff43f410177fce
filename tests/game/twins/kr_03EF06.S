| Glide: each velocity loses 1/64 of itself, and the flyer moves.
#include "gunflyer.inc"

.macro	SLOW vel
	move.l	\vel(%a4),%d0
	asr.l	#6,%d0
	sub.l	%d0,\vel(%a4)
.endm

	SLOW	GF_VEL_X
	SLOW	GF_VEL_Y
	MOVE_XY
	rts
