| The object at a4 as a group entry in the depth list: keyed by its depth
| d0 (24.8) as a divisor, drawn by one of four routines that bits 6-7 of
| d1 choose; the upper word of d0 keeps the depth's sign-extended top byte.
#include "fragments.h"

	jmp	entry			| the routines' table follows at 0x03D05C

	.section .far,"ax"
entry:	lsr.w	#6,%d1
	andi.w	#3,%d1
	asr.l	#8,%d0
	addi.w	#256,%d0
	add.w	%d1,%d1
	add.w	%d1,%d1
	movea.l	(DEPTH_GROUP_ROUTINES,%d1.w),%a0
	jmp	DEPTH_GROUP_ENTRY
