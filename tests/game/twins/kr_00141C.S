| Arms the sound board's start-up sequence unless it is already running.
#include "sound.h"

	jmp	arm			| the next routine is at 0x00142C

	.section .far,"ax"
arm:
	tst.b	SOUND_RESTART
	bmi	1f
	st	SOUND_RESTART
	clr.w	SOUND_RESTART_TIMER
1:	rts
