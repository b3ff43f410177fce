/* Deep and branching recursion: Fibonacci, Ackermann, the Towers of Hanoi,
 * the eight queens and a recursive-descent expression evaluator. */
#include "kernels.h"

static uint32_t fib(uint32_t n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static uint32_t ackermann(uint32_t m, uint32_t n) {
  if (m == 0) return n + 1;
  if (n == 0) return ackermann(m - 1, 1);
  /* The inner call has to finish before the outer one can start, which makes the stack deep:
     ackermann(2, 9) returns 21 and ackermann(3, 3) returns 61. */
  return ackermann(m - 1, ackermann(m, n - 1));
}

static uint32_t hanoi_trace;

static uint32_t hanoi(uint32_t n, uint32_t from, uint32_t to, uint32_t via) {
  if (n == 0) return 0;
  uint32_t moves = hanoi(n - 1, from, via, to);
  /* Folding in the moves in order exposes a wrong peg or sequence even when the move count, 2^n -
     1 or 1023 for ten discs, comes out right. */
  hanoi_trace = hanoi_trace * 3u + from * 4u + to;
  return moves + 1 + hanoi(n - 1, via, to, from);
}

static uint32_t queens(uint32_t row, uint32_t columns, uint32_t diag1, uint32_t diag2) {
  if (row == 8) return 1;
  uint32_t count = 0;
  /* A set bit is a column that no earlier queen attacks; free &= free - 1 drops the lowest one
     after it has been tried. */
  for (uint32_t free = ~(columns | diag1 | diag2) & 0xFFu; free; free &= free - 1) {
    /* Isolates the lowest set bit: free 0b10100 gives 0b00100. */
    uint32_t bit = free & (0u - free);
    /* Diagonal attacks move one column per row, in opposite directions. Bits pushed past column 7
       are removed by the 0xFF mask in the next call. */
    count += queens(row + 1, columns | bit, (diag1 | bit) << 1, (diag2 | bit) >> 1);
  }
  return count;
}

/* expr := term (('+'|'-') term)*, term := factor (('*'|'/') factor)*,
 * factor := number | '(' expr ')' | '-' factor */
static const char *cursor;
static int32_t expr(void);

static int32_t factor(void) {
  if (*cursor == '(') {
    ++cursor;
    int32_t v = expr();
    ++cursor; /* ')' */
    return v;
  }
  if (*cursor == '-') {
    ++cursor;
    /* Unary minus binds to the next factor alone, so "-(7-10)*(4+4)/3" is 3 * 8 / 3 = 8. */
    return -factor();
  }
  int32_t v = 0;
  while (*cursor >= '0' && *cursor <= '9') v = v * 10 + (*cursor++ - '0');
  return v;
}

static int32_t term(void) {
  int32_t v = factor();
  while (*cursor == '*' || *cursor == '/') {
    char op = *cursor++;
    int32_t rhs = factor();
    /* Folding into v as it goes makes the operators left-associative: 100/7/2 is 14/2 = 7. A zero
       divisor yields 0 instead of dividing. */
    v = op == '*' ? v * rhs : (rhs ? v / rhs : 0);
  }
  return v;
}

static int32_t expr(void) {
  int32_t v = term();
  while (*cursor == '+' || *cursor == '-') {
    char op = *cursor++;
    int32_t rhs = term();
    v = op == '+' ? v + rhs : v - rhs;
  }
  return v;
}

void k_recursion(void) {
  tv_put(fib(18));
  tv_put(ackermann(2, 9));
  tv_put(ackermann(3, 3));
  /* The trace is static and outlives a run, so without this reset a second run would report
     another value. */
  hanoi_trace = 0;
  tv_put(hanoi(10, 1, 3, 2));
  tv_put(hanoi_trace);
  tv_put(queens(0, 0, 0, 0));
  static const char *const sums[] = {
      "1+2*3", "(1+2)*3", "-(7-10)*(4+4)/3", "((((((9))))))*-((2))", "100/7/2-3*-3",
  };
  for (uint32_t i = 0; i < sizeof sums / sizeof sums[0]; ++i) {
    cursor = sums[i];
    tv_put((uint32_t)expr());
  }
}
