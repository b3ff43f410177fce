| Right gun return: heading up, the return script from its start, a step.
#include "guns.inc"

	jmp	back

	.section .far,"ax"
back:	GUN_FLIGHT_START GN_RIGHT, 4, GN_RIGHT_RETURN_SCRIPT, GN_RIGHT_RETURN_STEP
