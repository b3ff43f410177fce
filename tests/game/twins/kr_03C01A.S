| Fountain on the player plane: set up, then its first frame.
#include "fragments.h"

	jmp	start			| the other starter follows at 0x03C022

	.section .far,"ax"
start:	jsr	FOUNTAIN_SETUP
	move.l	#FOUNTAIN_ON_PLANE,OBJECT_STATE(%a4)
	jmp	FOUNTAIN_ON_PLANE
