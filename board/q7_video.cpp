// q7v_render: frame set-up on the calling thread, then the visible lines in
// bands rendered by the pool's threads and the calling thread.
#include "board/q7v_internal.h"

#include "board/q7v_buffer.h"
#include "board/q7v_pool.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr int MAX_BANDS = 64;

q7v_thread_cache_t thread_cache;

// A band worker's layer sources and their line buffers.
struct worker_memory_t {
  q7v_layer_source_t src[Q7V_LAYERS];
  q7v_buffer_t<uint32_t> positions;
};

// What one frame leaves to the next instead of allocating it again.
struct frame_memory_t {
  std::mutex busy;  // frames render one at a time over this memory
  q7v_buffer_t<uint16_t> sprite_layer;
  q7v_sprite_t sprites[Q7V_MAX_SPRITES];
  q7v_line_state_t states[Q7V_H];
  uint64_t pal_lanes[Q7V_PAL_ENTRIES];
  worker_memory_t workers[Q7V_MAX_THREADS];
};

frame_memory_t memory;

// Each band draws the sprites of its own rows of the sprite layer before it
// mixes its lines, so the sprite pass runs on every worker too.
void band_main(void *arg, int slot) {
  auto *job = static_cast<q7v_band_job_t *>(arg);
  const q7v_ctx_t *ctx = job->ctx;
  const uint64_t W = ctx->W;
  const int s = ctx->s;
  worker_memory_t &wm = memory.workers[slot];
  if (!wm.positions.reserve(W * Q7V_LAYERS)) return;  // this worker takes no band; the others do
  for (int i = 0; i < Q7V_LAYERS; ++i) wm.src[i].pos = wm.positions.data() + uint64_t(i) * W;
  for (;;) {
    const int32_t b = job->next.fetch_add(1);
    if (b >= job->bands) break;
    const q7v_band_t band = q7v_band_lines(b, job->bands);
    const int64_t row0 = int64_t(band.first - Q7V_FIRST_LINE) * s;
    const int64_t row1 = int64_t(band.end - Q7V_FIRST_LINE) * s;
    std::fill(job->sprite_layer + uint64_t(row0) * W, job->sprite_layer + uint64_t(row1) * W, 0);
    q7v_sprite_draw(ctx->view, job->sprites, job->walk, s, job->sprite_layer, row0, row1);
    for (int L = band.first; L < band.end; ++L)
      q7v_render_line(ctx, &job->states[L - Q7V_FIRST_LINE], L, wm.src, job->out);
  }
}

}  // namespace

q7v_band_t q7v_band_lines(int b, int bands) {
  return {b * Q7V_H / bands + Q7V_FIRST_LINE, (b + 1) * Q7V_H / bands + Q7V_FIRST_LINE};
}

int32_t q7v_parse_threads(const char *value) {
  if (!value) return 0;
  char *end = nullptr;
  const long long n = strtoll(value, &end, 10);
  while (end != value && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
  if (end == value || *end != '\0') return 0;  // not a number at all: as if unset
  return int32_t(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

void q7v_thread_cache_fill(q7v_thread_cache_t *cache) {
  if (cache->override_n >= 0) return;
  cache->override_n = q7v_parse_threads(getenv("TVN_VIDEO_THREADS"));
  cache->cores_n = std::clamp(int32_t(std::thread::hardware_concurrency()), 1, 8);
}

q7v_plan_t q7v_thread_plan(int32_t override_n, int32_t cores_n, int s) {
  int t = cores_n;
  if (override_n > 0)
    t = std::min(override_n, Q7V_MAX_THREADS);
  else if (s == 1)
    // At scale 1: one thread fewer than the processors when there are 2 to 4,
    // otherwise the calling thread alone, also on five or more processors.
    t = cores_n >= 2 && cores_n <= 4 ? cores_n - 1 : 1;
  return {t, t == 1 ? 1 : std::min(4 * t, MAX_BANDS)};
}

void q7v_ctx_setup(q7v_ctx_t *ctx, const q7v_view_t *view, const uint16_t *sprite_layer,
                   const uint64_t *pal_lanes, int s, uint8_t flip) {
  *ctx = q7v_ctx_t{};
  ctx->view = view;
  ctx->sprite_layer = sprite_layer;
  ctx->pal_lanes = pal_lanes;
  ctx->W = uint64_t(Q7V_W) * uint64_t(s);
  ctx->s = s;
  ctx->flip = flip;

  const int32_t hi = int32_t(q7v_ctrl_word(view->ctrl, 0x18));
  const int32_t lo = int32_t(q7v_ctrl_word(view->ctrl, 0x1A));
  if (flip) {
    ctx->tp_x = hi - 12;
    ctx->tp_y = lo;
    ctx->tp_page = lo + 256;
  } else {
    ctx->tp_x = -5 - hi;
    ctx->tp_y = -lo;
    ctx->tp_page = lo;
  }

  for (uint32_t p = 0; p < 4; ++p)
    for (uint32_t r = 0; r < 32; ++r)
      for (uint32_t c = 0; c < 64 && !ctx->pf_rows[p][r]; ++c)
        ctx->pf_rows[p][r] = q7v_rd16(view->pf, p * 0x2000 + r * 256 + c * 4 + 2) != 0;
  for (uint32_t r = 0; r < 64; ++r)
    for (uint32_t c = 0; c < 64 && !ctx->text_rows[r]; ++c)
      ctx->text_rows[r] = view->text[r * 128 + c * 2 + 1] != 0;
}

void q7v_render_plan(const q7v_view_t *view, uint32_t *out, int s, q7v_plan_t plan) {
  if (s < 1 || s > Q7V_MAX_SCALE) return;
  const size_t W = size_t(Q7V_W) * size_t(s), H = size_t(Q7V_H) * size_t(s);
  std::lock_guard<std::mutex> lock(memory.busy);
  if (W > SIZE_MAX / H || !memory.sprite_layer.reserve(W * H)) return;

  q7v_band_job_t job;
  job.walk = q7v_sprite_walk(view->spr, s, memory.sprites);
  job.sprites = memory.sprites;
  job.sprite_layer = memory.sprite_layer.data();
  q7v_ctx_t ctx;
  q7v_palette_to_lanes(view->pal, memory.pal_lanes);
  q7v_ctx_setup(&ctx, view, job.sprite_layer, memory.pal_lanes, s, job.walk.flip);
  q7v_line_states(memory.states, view->ctrl, view->line, job.walk.flip);
  job.ctx = &ctx;
  job.states = memory.states;
  job.out = out;
  job.next = 0;
  job.bands = std::clamp(plan.bands, 1, MAX_BANDS);
  q7v_pool_run(plan.threads, band_main, &job);
}

void q7v_render(const q7v_view_t *view, uint32_t *out, int s) {
  if (s < 1 || s > Q7V_MAX_SCALE) return;
  q7v_thread_cache_fill(&thread_cache);
  q7v_render_plan(view, out, s, q7v_thread_plan(thread_cache.override_n, thread_cache.cores_n, s));
}
