| Random numbers: a division that overflows leaves the state as it is.

#define RNG_STATE 0x004000F6

	move.l	RNG_STATE,%d0
	divu.w	#4951,%d0
	ror.l	#7,%d0
	mulu.l	#13689,%d0
	addi.l	#1374390569,%d0
	ror.l	#7,%d0
	move.l	%d0,RNG_STATE
	rts
