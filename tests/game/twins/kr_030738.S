| The lasers locked on the object at a4 aim at its screen point and
| position.
#include "locks.inc"

	jmp	aim

	.section .far,"ax"
aim:	lea	LOCK_AREA(%a4),%a0
	AIM_BOTH AIM_FROM_OBJECT, LOAD_OBJECT_POS
	rts
