| Boss movement, start: the constant mode from now on, and its first move.
#include "boss.h"

	jmp	start

	.section .far,"ax"
start:	move.l	#BOSS_CONSTANT,BOSS_MOVEMENT(%a4)
	jmp	BOSS_CONSTANT
