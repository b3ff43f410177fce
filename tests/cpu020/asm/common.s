| Where every case ends: a normal end at done, the illegal instruction
| exception at illegal, any other exception at exception. All are
| self-loops, so a runner may overshoot them.
	.text
	.globl	done, illegal, exception
done:	bra.s	done
illegal:
	bra.s	illegal
exception:
	bra.s	exception
