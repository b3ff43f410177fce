| Left gun launch: up and away by the launch script; the launch step at
| 0x045A16 (no row of its own), before the script at 0x045AD8.
#include "guns.inc"

	jmp	launch

	.org	GN_LEFT_LAUNCH_STEP - 0x0459EE
	jmp	step

	.section .far,"ax"
launch:	move.l	#GN_LAUNCH_VY,GN_LEFT+GN_VY(%a4)
	GUN_FLIGHT_START GN_LEFT, 2, GN_LEFT_LAUNCH_SCRIPT, GN_LEFT_LAUNCH_STEP

step:	GUN_FLIGHT GN_LEFT, 0, 0, GN_LEFT_BODY
