| Per-frame coin step, while coins are enabled: the switch states decoded,
| both coin slots, the service coin and both counter pulses run, then the
| lockouts refreshed: open while there are fewer than 9 credits. The
| interpreted paths (credit counters out of range, coin modes 1 and 2,
| another coinage table, region coin word 2) are left to the game's code.
#include "coins.h"

	jmp	coin_step		| the coinage tables follow at 0x00348A

	.section .far,"ax"
coin_step:
	tst.b	GAME_FLAGS
	beq	2f
	jsr	0x0039D4
	lea	CREDITS,%a2
	lea	COIN_COUNT_1,%a3
	lea	COINAGE_1,%a4
	jsr	0x003662
	lea	COIN_COUNT_2,%a3
	lea	COINAGE_2,%a4
	jsr	0x00369A
	jsr	0x003742
	jsr	0x0037E4
	jsr	0x003830
	cmpi.w	#9,CREDITS
	bcc	1f
	ori.b	#3,COIN_OUTPUTS
	rts
1:	andi.b	#0xFC,COIN_OUTPUTS
2:	rts
