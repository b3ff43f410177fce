| Right gun armed: its burst request starts a burst, else the body.
#include "guns.inc"

	jmp	armed

	.section .far,"ax"
armed:	GUN_ARMED GN_RIGHT, GN_RIGHT_BODY, GN_RIGHT_BURST, 1
