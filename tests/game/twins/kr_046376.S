| Right gun return step, docking at the script's dock command; the right
| gun's body (no row of its own) at 0x0464F4, behind the return script.
#include "guns.inc"

	jmp	step

	.org	GN_RIGHT_BODY - GN_RIGHT_RETURN_STEP
	jmp	body

	.section .far,"ax"
step:	GUN_FLIGHT GN_RIGHT, 1, 1, GN_RIGHT_BODY

body:	GUN_BODY GN_RIGHT, 1
