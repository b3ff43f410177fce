| Left gun end: the lasers locked on it let go, then the knock-off timer.
#include "guns.inc"

	jmp	end

	.section .far,"ax"
end:	lea	GN_LEFT+GN_LOCKS(%a4),%a0
	jsr	GN_LOCK_RELEASE
	move.l	#GN_LEFT_KNOCK,GN_LEFT+GN_ROUTINE(%a4)
	move.w	#GN_KNOCK_FRAMES,GN_LEFT+GN_TIMER(%a4)
	jmp	GN_LEFT_KNOCK
