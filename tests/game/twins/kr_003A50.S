| Jam check of coin slot 1.
#include "coins.inc"

	jmp	jam_check		| the next routine is at 0x003A6E

	.section .far,"ax"
jam_check:
	JAM_CHECK COIN_STATE_1,COIN_JAM
