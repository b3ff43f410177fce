| Left gun return step, docking at the script's dock command.
#include "guns.inc"

	jmp	step			| the return script lies at 0x045C90

	.section .far,"ax"
step:	GUN_FLIGHT GN_LEFT, 0, 1, GN_LEFT_BODY
