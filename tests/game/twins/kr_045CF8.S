| Left gun body; at 0x045D18 (no row of its own) its released branch, which
| the end routines enter to let the gun drift whatever it holds.
#include "guns.inc"

	jmp	body

	.org	GN_LEFT_FLYING - GN_LEFT_BODY
	jmp	flying

	.section .far,"ax"
body:	GUN_BODY GN_LEFT, 0

flying:	GUN_DRIFT GN_LEFT
	GUN_REST GN_LEFT, 0
