// The cost of one line of lesson text with a fraction in the rich renderer: the renderer sets
// its font for every character and measures each fraction's parts off screen before drawing
// them, so a screen of text must stay cheap.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "core/core.h"
#include "platform/canvas.h"
#include "platform/runtime.h"

namespace {

// 40 characters of a worked answer, with two fractions, angle and degree signs.
const std::string kLine = "∠POQ=ﾀ1/2ﾀ*(∠AOC+∠BOC)=ﾀ1/2ﾀ*180%=90%です。";

void draw_line() {
  cw::X = 40;
  cw::Y = 300;
  cw::CCC1 = 0;
  cw::AA_S = kLine;
  cw::draw_rich_text();
}

// Drawing into the display list: the renderer's own work.
void BM_RichTextLine(benchmark::State& state) {
  platform::reset_runtime(nullptr);
  ext_set_draw_width(0, 3);
  size_t ops = 0;
  for (auto _ : state) {
    rt_cls();
    draw_line();
    ops = platform::rt().list.size();
    benchmark::DoNotOptimize(cw::X);
  }
  state.counters["visible_ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_RichTextLine);

// Drawing and painting every visible op with cairo, as the window does, at 1440 x 900: the
// ops are added one at a time and drawn when the frame is taken to be shown.
void BM_RichTextLinePainted(benchmark::State& state) {
  platform::reset_runtime(nullptr);
  ext_set_draw_width(0, 3);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1440, 900);
  platform::DisplayList line;
  {
    platform::Canvas canvas(surface);
    for (auto _ : state) {
      rt_cls();
      draw_line();
      line.clear();
      for (const auto& op : platform::rt().list.ops()) {
        line.add(op);
        canvas.draw_added(line);
      }
      benchmark::DoNotOptimize(canvas.take_changes());
    }
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_RichTextLinePainted);

// Measuring the same line off screen, as the cells and labels do before drawing.
void BM_MeasureRichTextLine(benchmark::State& state) {
  platform::reset_runtime(nullptr);
  for (auto _ : state) {
    cw::A_S = kLine;
    cw::measure_rich_text();
    benchmark::DoNotOptimize(cw::LLT);
  }
}
BENCHMARK(BM_MeasureRichTextLine);

}  // namespace

BENCHMARK_MAIN();
