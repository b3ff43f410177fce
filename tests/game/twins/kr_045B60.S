| Left gun return: heading up, the return script from its start, a step.
#include "guns.inc"

	jmp	back

	.section .far,"ax"
back:	GUN_FLIGHT_START GN_LEFT, 4, GN_LEFT_RETURN_SCRIPT, GN_LEFT_RETURN_STEP
