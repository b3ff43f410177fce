/* Quicksort, heapsort, merge sort and insertion sort on pseudo-random keys. */
#include "kernels.h"

enum { COUNT = 400 };

static int32_t keys[COUNT];
static int32_t scratch[COUNT];
static uint16_t halves[COUNT];

static void quicksort(int32_t *a, int32_t lo, int32_t hi) {
  while (lo < hi) {
    /* The pivot is held by value because the swaps may move its element. The inner scans need no
       bounds test: the pivot, or keys already swapped, stop them. */
    int32_t pivot = a[lo + (hi - lo) / 2], i = lo, j = hi;
    while (i <= j) {
      while (a[i] < pivot) ++i;
      while (a[j] > pivot) --j;
      if (i <= j) {
        int32_t t = a[i];
        a[i++] = a[j];
        a[j--] = t;
      }
    }
    /* Recurse into the smaller side, loop on the larger. */
    if (j - lo < hi - i) {
      quicksort(a, lo, j);
      lo = i;
    } else {
      quicksort(a, i, hi);
      hi = j;
    }
  }
}

/* Moves a[root] down until neither child is larger. Both subtrees below root must already be
   heaps, and end is exclusive, so sorted keys from end on stay untouched. */
static void sift_down(int32_t *a, uint32_t root, uint32_t end) {
  for (uint32_t child; (child = 2 * root + 1) < end; root = child) {
    if (child + 1 < end && a[child + 1] > a[child]) ++child;
    if (a[root] >= a[child]) return;
    int32_t t = a[root];
    a[root] = a[child];
    a[child] = t;
  }
}

static void heapsort(int32_t *a, uint32_t n) {
  /* Starts at the last parent, and testing before decrementing lets the unsigned index reach 0:
     for 400 keys i runs from 199 down to 0. */
  for (uint32_t i = n / 2; i-- > 0;) sift_down(a, i, n);
  /* The largest key sits at a[0]; swapping it to the end shrinks the heap by one. n must be at
     least 1, as n - 1 is unsigned. */
  for (uint32_t end = n - 1; end > 0; --end) {
    int32_t t = a[0];
    a[0] = a[end];
    a[end] = t;
    sift_down(a, 0, end);
  }
}

/* Both halves can share tmp because each call copies its result back into a before it returns.
   Ties take the left element, which keeps equal keys in order. */
static void merge_sort(int32_t *a, int32_t *tmp, uint32_t n) {
  if (n < 2) return;
  uint32_t half = n / 2;
  merge_sort(a, tmp, half);
  merge_sort(a + half, tmp, n - half);
  uint32_t i = 0, j = half, k = 0;
  while (i < half && j < n) tmp[k++] = a[j] < a[i] ? a[j++] : a[i++];
  while (i < half) tmp[k++] = a[i++];
  while (j < n) tmp[k++] = a[j++];
  for (k = 0; k < n; ++k) a[k] = tmp[k];
}

static void insertion_sort(uint16_t *a, uint32_t n) {
  for (uint32_t i = 1; i < n; ++i) {
    uint16_t v = a[i];
    uint32_t j = i;
    /* Testing j first keeps a[j - 1] from being read at index -1. */
    for (; j > 0 && a[j - 1] > v; --j) a[j] = a[j - 1];
    a[j] = v;
  }
}

static void fill(void) {
  for (uint32_t i = 0; i < COUNT; ++i) keys[i] = (int32_t)tv_rand() >> (i & 7);
}

/* Order check and a position-weighted checksum of the sorted keys. */
static void report(void) {
  /* The order check alone would accept an array of copies of one key; the checksum exposes lost or
     duplicated keys. */
  uint32_t sorted = 1, sum = 0;
  for (uint32_t i = 0; i < COUNT; ++i) {
    if (i && keys[i - 1] > keys[i]) sorted = 0;
    sum = sum * 31u + (uint32_t)keys[i];
  }
  tv_put(sorted);
  tv_put(sum);
  tv_put((uint32_t)keys[0]);
  tv_put((uint32_t)keys[COUNT - 1]);
}

void k_sort(void) {
  fill();
  quicksort(keys, 0, COUNT - 1);
  report();
  fill();
  heapsort(keys, COUNT);
  report();
  fill();
  merge_sort(keys, scratch, COUNT);
  report();

  for (uint32_t i = 0; i < COUNT; ++i) halves[i] = (uint16_t)(tv_rand() >> 5);
  insertion_sort(halves, COUNT);
  uint32_t sum = 0;
  for (uint32_t i = 0; i < COUNT; ++i) sum = sum * 7u + halves[i];
  tv_put(sum);
}
