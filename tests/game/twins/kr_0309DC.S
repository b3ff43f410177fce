| An armed laser waits as a lock marker on its target, counting its state
| down, with its sparks. Firing, a release, the loss of the right to lock
| and the count's end are the game's own frames.
#include "laser_sprites.inc"
#include "lasers.inc"

	jmp	armed

	.section .far,"ax"
armed:	tst.b	LASER_FIRED(%a4)
	bmi	game
	movea.l	LASER_OWNER(%a4),%a0
	tst.b	FIRE_FLAG(%a0)
	bmi	game
	tst.b	LASER_RELEASE(%a4)
	bne	game
	tst.b	NO_LOCK(%a0)
	bne	game
	subq.w	#1,LASER_STATE(%a4)
	beq	game
	GROW	marker
	TARGET_SPRITE_REQUEST
	QUEUE_SPARKS
	rts
game:	illegal
