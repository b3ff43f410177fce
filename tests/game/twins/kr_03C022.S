| Fountain in depth: set up, then its first frame.
#include "fragments.h"

	jmp	start			| the set-up follows at 0x03C02A

	.section .far,"ax"
start:	jsr	FOUNTAIN_SETUP
	move.l	#FOUNTAIN_IN_DEPTH,OBJECT_STATE(%a4)
	jmp	FOUNTAIN_IN_DEPTH
