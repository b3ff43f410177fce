| Initialises the sound interface: the whole RAM shared with the sound
| board cleared, the sound table set and the sound unmuted. Keeps every
| register.
#include "sound.h"

	movem.l	%d0-%d7/%a0-%a6,-(%sp)
	lea	SOUND_RING,%a0
	moveq	#0,%d0
	move.w	#SOUND_SHARED_LONGS - 1,%d1
1:	move.l	%d0,(%a0)+
	dbf	%d1,1b
	move.l	#SOUND_TABLE,SOUND_TABLE_PTR
	clr.b	SOUND_MUTE
	movem.l	(%sp)+,%d0-%d7/%a0-%a6
	rts
