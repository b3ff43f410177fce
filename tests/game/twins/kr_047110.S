| The right shoulder's recoil after its heavy shot, then the body. The
| shoulder body (no row of its own) follows at its game address.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	recoil

	.org	SH_RIGHT_BODY - 0x047110
	jmp	body
	jmp	body_hits

	.section .far,"ax"
	RECOIL
	SHOULDER_BODY
