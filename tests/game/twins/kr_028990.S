| Score pop-up, drawn from its first frame.
#include "popups.inc"

	jmp	spawn			| the code does not fit before 0x028A4E

	.section .far,"ax"
spawn:	POPUP_SPAWN POPUP_TIME, 0
