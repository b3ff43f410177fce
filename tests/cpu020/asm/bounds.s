| CMP2 and CHK2 against the bound pair at (A0): lower, then upper.
	.text
cmp2_b:	cmp2.b	(%a0),%d0
	jmp	done
cmp2_w_an:	cmp2.w	(%a0),%a1
	jmp	done
cmp2_w_dn:	cmp2.w	(%a0),%d0
	jmp	done
cmp2_l:	cmp2.l	(%a0),%d0
	jmp	done
chk2_b:	chk2.b	(%a0),%d0
	jmp	done
chk2_l_pcrel:	chk2.l	chk2_bounds(%pc),%d0
	jmp	done
chk2_bounds:	.long	-100, 100

| Illegal: a bound pair through a postincrement operand.
cmp2_bad_postinc:	.word	0x02D8, 0x0000
