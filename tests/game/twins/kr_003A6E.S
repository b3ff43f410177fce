| Jam check of coin slot 2.
#include "coins.inc"

	jmp	jam_check		| the next routine is at 0x003BF6

	.section .far,"ax"
jam_check:
	JAM_CHECK COIN_STATE_2,COIN_JAM + 1
