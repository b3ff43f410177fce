| The nearer player by screen position: d0.w/d1.w the caller's screen
| point; each player aimed at eight frames ahead.
#include "targeting.inc"

	jmp	nearest			| the world version follows at 0x04B590

	.section .far,"ax"
nearest:
	NEAREST AIM_SCREEN, 0x00A6EA, w
