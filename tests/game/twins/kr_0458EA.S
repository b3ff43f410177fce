| Left gun start-up: attached at its offset, whole, still and unlocked.
#include "guns.inc"

	jmp	start

	.section .far,"ax"
start:	GUN_START GN_LEFT, GN_LEFT_BODY, 0
