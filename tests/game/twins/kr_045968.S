| Left gun burst step.
#include "guns.inc"

	jmp	burst

	.section .far,"ax"
burst:	GUN_BURST GN_LEFT, 0, GN_LEFT_BODY, 0

	GUN_FIRE
