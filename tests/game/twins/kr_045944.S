| Left gun armed: its burst request starts a burst, else the body.
#include "guns.inc"

	jmp	armed

	.section .far,"ax"
armed:	GUN_ARMED GN_LEFT, GN_LEFT_BODY, GN_LEFT_BURST, 0
