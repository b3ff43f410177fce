| The 68020 index modes through LEA into A1. A0 is the base; D1.L = 3,
| D2.W = 2 (its upper half is garbage), D3.L = -2, A2.L = 5 are indexes.
	.text
ix_brief_scale:	lea	(4,%a0,%d2.w*2),%a1
	jmp	done
ix_brief_an_scale:	lea	(-8,%a0,%a2.l*8),%a1
	jmp	done
| Full format without memory indirection.
ix_null_bd:	.word	0x43F0, 0x1D10		| lea (%a0,%d1.l*4) with a null displacement
	jmp	done
ix_word_bd:	lea	(0x1234,%a0,%d1.l*4),%a1
	jmp	done
ix_long_bd:	lea	(0x12345,%a0,%d3.l),%a1
	jmp	done
ix_base_suppressed:	lea	(0x400,%za0,%d1.l*4),%a1
	jmp	done
ix_index_suppressed:	lea	(0x400,%a0,%zd1),%a1
	jmp	done
| Memory indirect, index before the fetch.
ix_pre_null:	lea	([%a0,%d3.l]),%a1
	jmp	done
ix_pre_word:	lea	([%a0,%d1.l*4],16),%a1
	jmp	done
ix_pre_long:	lea	([%a0,%d1.l*4],0x12345),%a1
	jmp	done
| Memory indirect, index after the fetch.
ix_post_null:	lea	([%a0],%d1.l*4),%a1
	jmp	done
ix_post_word:	lea	([%a0],%d2.w*2,-6),%a1
	jmp	done
ix_post_long:	lea	([0x20,%a0],%d1.l,0x100000),%a1
	jmp	done
| Memory indirect without an index.
ix_ind_null:	lea	([%a0]),%a1
	jmp	done
ix_ind_word:	lea	([8,%a0],-2),%a1
	jmp	done
ix_ind_long_bd:	lea	([0x10.l,%a0],0x10000),%a1
	jmp	done
ix_absolute_indirect:	lea	([0x3008.l]),%a1
	jmp	done
| PC-relative forms; the base is the address of the extension word.
ix_pc_index:	lea	(ix_table,%pc,%d1.l*4),%a1
	jmp	done
ix_pc_indirect:	lea	([ix_table,%pc]),%a1
	jmp	done
ix_zpc_post:	lea	([0x3000,%zpc],%d1.l*4),%a1
	jmp	done
| Reads, writes and jumps through the modes.
ix_read:	move.l	([%a0,%d1.l*4],4),%d0
	jmp	done
ix_write:	move.l	%d0,([%a0],8)
	jmp	done
ix_jump:	jmp	([%a0,%d1.l*4])
ix_table:	.long	0x00123456, 0, 0, 0x00ABCDEF

| Reserved full-format words: a base displacement size of 0, bit 3 set,
| I/IS 4, and a post-indexed form with the index suppressed.
ix_bad_bd_size:	.word	0x43F0, 0x1D01
ix_bad_bit3:	.word	0x43F0, 0x1D19
ix_bad_iis4:	.word	0x43F0, 0x1D14
ix_bad_suppressed_post:	.word	0x43F0, 0x1D55
