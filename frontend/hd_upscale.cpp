/*
 * Enlarges a frame by turning each source pixel into a block and painting the block's corners
 * where an edge cuts across them. Each corner is judged from a window of neighbours, its pattern
 * is blended over the pixel's own colour, and painted blocks then get a slight contrast push. Rows
 * are handed out in chunks through an atomic counter to the caller and the pool's workers. Threads
 * write separate destination rows and only read the source, so the result does not depend on how
 * chunks are shared.
 */
#include "frontend/hd_upscale.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace tvn_hd {
namespace {

constexpr int kChunkRows = 16;  // rows handed out per fetch of `next`
constexpr int kMaxThreads = 8;

int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// The processor count, read once per process.
int processor_count() {
  static const int n = [] {
    const unsigned c = std::thread::hardware_concurrency();  // 0 when unknown
    return int(std::clamp(c, 1u, unsigned(kMaxThreads)));
  }();
  return n;
}

// One painted cell of a pattern: its frame cell index r*s + c and the weight
// of px in 256ths, where kPx takes px's whole word, alpha included.
struct stroke {
  uint8_t cell;
  uint8_t weight;
};
// Zero is free to act as the marker because blending with weight 0 would paint nothing.
constexpr uint8_t kPx = 0;

// The strokes of one kind at one scale, in the bottom-right frame.
struct pattern {
  int count;
  stroke strokes[6];
};

// Column comes before row in the arguments: at(3, 1, 2) is 2 * 3 + 1 = 7.
constexpr uint8_t at(int s, int c, int r) { return uint8_t(r * s + c); }

// Indexed by kind - 1: diagonal, shallow, steep.
constexpr pattern kPatterns2[3] = {
    {1, {{at(2, 1, 1), 128}}},
    {2, {{at(2, 1, 1), 192}, {at(2, 0, 1), 64}}},
    {2, {{at(2, 1, 1), 192}, {at(2, 1, 0), 64}}},
};
// The shallow pattern spreads along the bottom row and the steep one along the right column; each
// is the other with column and row swapped, so change them together.
constexpr pattern kPatterns3[3] = {
    {3, {{at(3, 2, 2), 224}, {at(3, 1, 2), 64}, {at(3, 2, 1), 64}}},
    {4, {{at(3, 2, 2), kPx}, {at(3, 1, 2), 192}, {at(3, 0, 2), 64}, {at(3, 2, 1), 64}}},
    {4, {{at(3, 2, 2), kPx}, {at(3, 1, 2), 64}, {at(3, 2, 1), 192}, {at(3, 2, 0), 64}}},
};
// As at 3x, shallow and steep mirror each other about the diagonal.
constexpr pattern kPatterns4[3] = {
    {4, {{at(4, 3, 3), kPx}, {at(4, 2, 3), 192}, {at(4, 3, 2), 192}, {at(4, 2, 2), 64}}},
    {6,
     {{at(4, 3, 3), kPx}, {at(4, 2, 3), kPx}, {at(4, 1, 3), 192}, {at(4, 0, 3), 64},
      {at(4, 3, 2), 192}, {at(4, 2, 2), 64}}},
    {6,
     {{at(4, 3, 3), kPx}, {at(4, 2, 3), 192}, {at(4, 3, 2), kPx}, {at(4, 2, 2), 64},
      {at(4, 3, 1), 192}, {at(4, 3, 0), 64}}},
};

// cells[k] is the block cell of frame cell k of the corner being painted.
// Any kind other than 1 and 2 paints the steep pattern.
void paint(const pattern (&set)[3], uint32_t *const *cells, int kind, uint32_t px) {
  const pattern &p = set[kind == 1 ? 0 : kind == 2 ? 1 : 2];
  for (int k = 0; k < p.count; ++k) {
    uint32_t &cell = *cells[p.strokes[k].cell];
    // Blends over whatever the cell holds now, so where the patterns of two corners overlap, the
    // order of painting matters.
    cell = p.strokes[k].weight == kPx ? px : blend_w(cell, px, p.strokes[k].weight);
  }
}

void apply_3x(uint32_t *const *cells, int kind, uint32_t px) { paint(kPatterns3, cells, kind, px); }
void apply_4x(uint32_t *const *cells, int kind, uint32_t px) { paint(kPatterns4, cells, kind, px); }

// Pushes a painted cell a sixteenth of its difference further away from E.
uint32_t contrast_push(uint32_t v, uint32_t e) {
  uint32_t out = 0xFF;
  for (int shift = 8; shift <= 24; shift += 8) {
    const int c = channel(v, shift);
    // Works on signed differences: 100 against 60 becomes 102, and 60 against 100 becomes 57,
    // because -40 / 16 rounds down to -3.
    const int pushed = c + ((c - channel(e, shift)) >> 4);  // floor division by 16
    out |= uint32_t(std::clamp(pushed, 0, 255)) << shift;
  }
  return out;
}

void work_loop(hd_job_t &job) {
  for (;;) {
    // The atomic add gives each chunk to exactly one thread. For 40 rows the chunks start at 0, 16
    // and 32, the last being cut at 40; a start at or past the height means that no work is left.
    const int32_t y0 = job.next.fetch_add(kChunkRows);
    if (y0 >= job.h) return;
    upscale_rows(job, y0, std::min(y0 + kChunkRows, job.h));
  }
}

// The pool of tvn_hd_upscale, joined when the process ends.
HdPool &shared_pool() {
  static HdPool pool;
  return pool;
}

}  // namespace

HdPool::~HdPool() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Set under the mutex so that a worker cannot check the flag, miss the change and then sleep
    // through the notification.
    stop = true;
  }
  wake.notify_all();
  for (std::thread &t : threads) t.join();
}

int HdPool::workers() {
  std::lock_guard<std::mutex> lock(mutex);
  return int(threads.size());
}

void HdPool::run(hd_job_t &work, int helpers) {
  // Held for the whole call, so a second caller cannot replace the job while workers still use the
  // first.
  std::lock_guard<std::mutex> one_call(call);
  {
    std::lock_guard<std::mutex> lock(mutex);
    // A worker that cannot start is left out; the others still take every row.
    try {
      // Workers are added up to the largest number asked for and then kept. A new one blocks on
      // the mutex until the job below is posted, then sees a generation other than its initial 0
      // and joins in.
      while (int(threads.size()) < helpers) {
        const int index = int(threads.size());
        threads.emplace_back([this, index] { serve(index); });
      }
    } catch (const std::system_error &) {
    }
    job = &work;
    // An earlier call may have started more workers than this one wants; only those counted here
    // must report back.
    wanted = busy = std::min(helpers, int(threads.size()));
    generation++;
  }
  wake.notify_all();
  work_loop(work);
  std::unique_lock<std::mutex> lock(mutex);
  // Each wanted worker must check in, even one that woke too late to get a row, because it still
  // touches the job, which may live on the caller's stack.
  done.wait(lock, [this] { return busy == 0; });
  job = nullptr;
}

void HdPool::serve(int index) {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    // The generation tells a new job from one already done, which also covers spurious wake-ups.
    // An unwanted worker keeps its old value and stays asleep until a later call wants it.
    wake.wait(lock, [&] { return stop || (generation != seen && index < wanted); });
    if (stop) return;
    seen = generation;
    hd_job_t &work = *job;
    // Released during the work so that the other workers can pick up the job and run in parallel.
    lock.unlock();
    work_loop(work);
    lock.lock();
    if (--busy == 0) done.notify_one();
  }
}

uint32_t color_dist(uint32_t a, uint32_t b) {
  if (a == b) return 0;
  const int dr = channel(a, 24) - channel(b, 24);
  const int dg = channel(a, 16) - channel(b, 16);
  const int db = channel(a, 8) - channel(b, 8);
  // Luma and two chroma differences, scaled by 1000 to stay in integers. The chroma factors each
  // sum to zero, so greys differ in luma only: black against white gives 48 * 255 = 12240.
  const int y = 299 * dr + 587 * dg + 114 * db;
  const int u = -169 * dr - 331 * dg + 500 * db;
  const int v = 500 * dr - 419 * dg - 81 * db;
  // The divisions drop fractions, so nearly equal colours can also have distance 0; a blue
  // difference of 1 does.
  return uint32_t(48 * (std::abs(y) / 1000) + 7 * (std::abs(u) / 1000) + 6 * (std::abs(v) / 1000));
}

uint32_t blend_w(uint32_t a, uint32_t p, uint32_t w) {
  uint32_t out = 0xFF;
  for (int shift = 8; shift <= 24; shift += 8) {
    // The weights add up to 256, so the result stays within a byte: 100 toward 200 at weight 64
    // gives 32000 >> 8 = 125.
    const uint32_t c = ((256 - w) * uint32_t(channel(a, shift)) + w * uint32_t(channel(p, shift))) >> 8;
    out |= c << shift;
  }
  return out;
}

corner_t eval_corner(const corner_roles &r) {
  // An E that matches H or F continues into that neighbour, so there is no corner to cut.
  if (r.E == r.H || r.E == r.F) return {0, 0};
  // Sums differences parallel to the line from H to F, while the next sum runs across it. The
  // corner is cut only if the parallel sum is strictly smaller; a tie leaves the block alone.
  const uint32_t e = color_dist(r.E, r.C) + color_dist(r.E, r.G) + color_dist(r.I, r.H5) +
                     color_dist(r.I, r.F4) + 4 * color_dist(r.H, r.F);
  const uint32_t i = color_dist(r.H, r.D) + color_dist(r.H, r.I5) + color_dist(r.F, r.I4) +
                     color_dist(r.F, r.B) + 4 * color_dist(r.E, r.I);
  if (e >= i) return {0, 0};
  // Paints with whichever neighbour is closer to E; F wins a tie.
  const uint32_t px = color_dist(r.E, r.F) <= color_dist(r.E, r.H) ? r.F : r.H;
  if (r.E == r.G || r.E == r.C) return {1, px};
  const uint32_t ke = color_dist(r.F, r.G);
  const uint32_t ki = color_dist(r.H, r.C);
  const bool shallow = 2 * ke <= ki && r.D != r.G;
  const bool steep = ke >= 2 * ki && r.B != r.C;
  // Distances 10 and 30 can give shallow, as 2 * 10 <= 30. If both slopes hold, as when both
  // distances are 0, or neither does, the corner is plain diagonal.
  return {shallow == steep ? 1 : shallow ? 2 : 3, px};
}

void upscale_rows(const hd_job_t &job, int32_t y0, int32_t y1) {
  const int s = job.scale;
  const int32_t w = job.w;
  const int32_t h = job.h;
  const int32_t out_w = w * s;

  // The block of one source pixel, and for each corner (bottom-right,
  // bottom-left, top-right, top-left) its cells in that corner's frame order.
  uint32_t block[16];
  uint32_t *cells[4][16];
  for (int k = 0; k < s * s; ++k) {
    const int c = k % s;
    const int r = k / s;
    // Turns the pattern about the block's centre. At 2x, frame cell 3 maps to block cells 3, 2, 1
    // and 0 for the four corners, so one set of patterns serves them all.
    cells[0][k] = &block[r * s + c];
    cells[1][k] = &block[c * s + (s - 1 - r)];
    cells[2][k] = &block[(s - 1 - c) * s + r];
    cells[3][k] = &block[(s - 1 - r) * s + (s - 1 - c)];
  }

  for (int32_t y = y0; y < y1; ++y) {
    // Beyond the frame's edges the edge pixels repeat.
    const uint32_t *row[5];
    for (int dy = -2; dy <= 2; ++dy) row[dy + 2] = job.src + std::clamp(y + dy, 0, h - 1) * w;
    // Widened to 64 bits before multiplying, so the offset into a large output does not overflow.
    uint32_t *out_row = job.dst + int64_t(y) * s * out_w;

    for (int32_t x = 0; x < w; ++x) {
      int32_t col[5];
      for (int dx = -2; dx <= 2; ++dx) col[dx + 2] = std::clamp(x + dx, 0, w - 1);
      auto px_at = [&](int dx, int dy) { return row[dy + 2][col[dx + 2]]; };

      const uint32_t E = px_at(0, 0);
      const uint32_t B = px_at(0, -1), D = px_at(-1, 0), F = px_at(1, 0), H = px_at(0, 1);
      uint32_t *out = out_row + x * s;

      // With all four neighbours equal to E, eval_corner would reject each corner, so this
      // shortcut gives the same output for less work.
      if (E == B && E == D && E == F && E == H) {
        for (int r = 0; r < s; ++r) std::fill_n(out + r * out_w, s, E);
        continue;
      }

      const uint32_t A1 = px_at(-1, -2), B1 = px_at(0, -2), C1 = px_at(1, -2);
      const uint32_t A0 = px_at(-2, -1), A = px_at(-1, -1), C = px_at(1, -1), C4 = px_at(2, -1);
      const uint32_t D0 = px_at(-2, 0), F4 = px_at(2, 0);
      const uint32_t G0 = px_at(-2, 1), G = px_at(-1, 1), I = px_at(1, 1), I4 = px_at(2, 1);
      const uint32_t G5 = px_at(-1, 2), H5 = px_at(0, 2), I5 = px_at(1, 2);

      // The order must match that of the cell tables above: bottom-right, bottom-left, top-right,
      // top-left. All four are judged from source pixels before painting starts.
      const corner_t corner[4] = {
          eval_corner({E, F, H, I, G, C, D, B, F4, H5, I4, I5}),
          eval_corner({E, H, D, G, A, I, B, F, H5, D0, G5, G0}),
          eval_corner({E, B, F, C, I, A, H, D, B1, F4, C1, C4}),
          eval_corner({E, D, B, A, C, G, F, H, D0, B1, A0, A1}),
      };

      std::fill_n(block, s * s, E);
      bool fired = false;
      for (int k = 0; k < 4; ++k) {
        if (corner[k].kind == 0) continue;
        fired = true;
        if (s == 2) paint(kPatterns2, cells[k], corner[k].kind, corner[k].px);
        else if (s == 3) apply_3x(cells[k], corner[k].kind, corner[k].px);
        else apply_4x(cells[k], corner[k].kind, corner[k].px);
      }

      for (int r = 0; r < s; ++r) {
        for (int c = 0; c < s; ++c) {
          const uint32_t v = block[r * s + c];
          // Blocks without a painted corner keep E's word, alpha included; in the others the push
          // also sets alpha to 0xFF.
          out[r * out_w + c] = fired ? contrast_push(v, E) : v;
        }
      }
    }
  }
}

void hd_upscale_on(const uint32_t *src, int32_t w, int32_t h, uint32_t *dst, int32_t scale,
                   int threads) {
  if (!src || !dst || w <= 0 || h <= 0) return;
  hd_job_t job{src, dst, w, h, std::clamp(scale, 2, 4)};
  // Frames under 32 rows would not fill two chunks, so the caller does them alone.
  if (threads < 2 || h < 2 * kChunkRows) {
    upscale_rows(job, 0, h);
    return;
  }
  // The caller works too, hence one helper fewer than threads: a count of 8 asks for 7.
  shared_pool().run(job, std::min(threads, kMaxThreads) - 1);
}

}  // namespace tvn_hd

void tvn_hd_upscale(const uint32_t *src, int32_t w, int32_t h, uint32_t *dst, int32_t scale) {
  if (!src || !dst || w <= 0 || h <= 0) return;
  tvn_hd::hd_upscale_on(src, w, h, dst, scale, tvn_hd::processor_count());
}
