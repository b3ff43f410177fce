| Right gun launch: up and away by the launch script; the launch step at
| 0x046206 (no row of its own), before the script at 0x0462CE.
#include "guns.inc"

	jmp	launch

	.org	GN_RIGHT_LAUNCH_STEP - 0x0461DE
	jmp	step

	.section .far,"ax"
launch:	move.l	#GN_LAUNCH_VY,GN_RIGHT+GN_VY(%a4)
	GUN_FLIGHT_START GN_RIGHT, 2, GN_RIGHT_LAUNCH_SCRIPT, GN_RIGHT_LAUNCH_STEP

step:	GUN_FLIGHT GN_RIGHT, 1, 0, GN_RIGHT_BODY
