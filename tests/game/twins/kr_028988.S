| Score pop-up for a ground target: hidden for its first frames, with the
| second digit set.
#include "popups.inc"

	jmp	spawn			| the normal pop-up follows at 0x028990

	.section .far,"ax"
spawn:	POPUP_SPAWN GROUND_POPUP_TIME, 255
