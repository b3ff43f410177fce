| The inline string after the call in the large font; back to the even
| address after its NUL.

#include "text.inc"

entry:	movea.l	(%sp),%a1
.Lbyte:	move.b	(%a1)+,%d1
	beq	.Lend
	jsr	LARGE_CHAR
	.ifne	. - entry - (0x0024CE - 0x0024C2)
	.error	"the large character call must return to 0x0024CE"
	.endif
	bra	.Lbyte
.Lend:	PAST_STRING
	rts
