| Fires an enemy bullet along the angle in the low byte of d5 at speed
| d4.w, from an entry taken as 0x03C61C takes one; nobody in play gives
| the entry back. The low bytes of d0 and d1 end as the angle.
#include "bullets.inc"

	jsr	TAKE_BULLET
	ALONG_ANGLE
	rts
