// Reference screens: each screen listed in tests/reference/screens.md is drawn by its program
// headless, with the seed and keys of its row, at 1440 x 900, and compared with the reviewed PNG
// of the same name beside the table. A screen that differs fails and leaves, in
// build/reference-diffs/, NAME.png (the screen now) and NAME.diff.png (the reference faded, the
// differing pixels in red). With COURSEWARE_WRITE_REFERENCE=1 the screens are written as the new
// references instead (scripts/reference-images).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/runtime.h"
#include "programs/programs.h"
#include "tests/support/failure.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

const std::string kReferenceDir = COURSEWARE_REFERENCE_DIR;
const std::string kOutDir = COURSEWARE_REFERENCE_OUT;
constexpr int kWidth = 1440, kHeight = 900;
// A pixel differs when one of its channels is off by more than this (of 255): room for the
// antialiasing of another cairo or pixman build, never for a shape or a colour that changed.
constexpr int kChannelTolerance = 32;
// A screen matches while no more pixels than this differ: a few stray edge pixels, less than
// one character of the smallest text.
constexpr long kPixelTolerance = 24;

// ---- images --------------------------------------------------------------------------------

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Image from_surface(cairo_surface_t* s) {
  cairo_surface_flush(s);
  Image img{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), {}};
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      img.px[static_cast<size_t>(y) * img.w + x] =
          reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  return img;
}

// The list drawn as --snapshot draws it.
Image render(const platform::DisplayList& list) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  platform::render_list(s, platform::View::fit(kWidth, kHeight), list);
  Image img = from_surface(s);
  cairo_surface_destroy(s);
  return img;
}

std::optional<Image> load_png(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return std::nullopt;
  }
  // onto white, in case the file has an alpha channel
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  Image img = from_surface(s);
  cairo_surface_destroy(s);
  cairo_surface_destroy(png);
  return img;
}

bool save_png(const Image& img, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.w, img.h);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = img.at(x, y);
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

constexpr uint32_t kMark = 0xFF0000;

// The pixels of `got` that differ from `want`, and `want` faded to a quarter with those pixels
// in red. Images of different sizes differ in every pixel.
struct Comparison {
  long differing = 0;
  Image marked;
};
Comparison compare(const Image& want, const Image& got) {
  Comparison c;
  if (want.w != got.w || want.h != got.h) {
    c.differing = static_cast<long>(std::max(want.px.size(), got.px.size()));
    c.marked = got;
    return c;
  }
  c.marked = want;
  for (size_t i = 0; i < want.px.size(); ++i) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((want.px[i] >> shift) & 255) -
                                       static_cast<int>((got.px[i] >> shift) & 255)));
    if (worst > kChannelTolerance) {
      ++c.differing;
      c.marked.px[i] = kMark;
      continue;
    }
    uint32_t faded = 0;
    for (int shift = 0; shift < 24; shift += 8)
      faded |= (255 - (255 - ((want.px[i] >> shift) & 255)) / 4) << shift;
    c.marked.px[i] = faded;
  }
  return c;
}

// Compares the screen `list` with `dir`/`name`.png; on a difference, writes the screen and the
// marked differences into `out` and fails naming them.
void expect_matches_reference(const std::string& name, const platform::DisplayList& list,
                              const std::string& dir, const std::string& out) {
  const std::string path = dir + "/" + name + ".png";
  const std::optional<Image> want = load_png(path);
  if (!want) {
    ADD_FAILURE() << name << ": no reference image " << path
                  << " (scripts/reference-images writes it)";
    return;
  }
  const Image got = render(list);
  const Comparison c = compare(*want, got);
  if (c.differing <= kPixelTolerance) return;
  fs::create_directories(out);
  const std::string now = out + "/" + name + ".png", marks = out + "/" + name + ".diff.png";
  save_png(got, now);
  save_png(c.marked, marks);
  ADD_FAILURE() << name << ": " << c.differing << " pixels differ from " << path
                << " (by more than " << kChannelTolerance << " in a channel; up to "
                << kPixelTolerance << " may); the screen now: " << now
                << ", the differences in red: " << marks
                << "; if the change is meant, scripts/reference-images writes the new references";
}

// ---- the table -----------------------------------------------------------------------------

struct Screen {
  std::string name, program;
  int seed = 1;
  std::string keys;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The rows of the table in screens.md: | name | program | seed | keys | what it shows |, the
// keys in backquotes (none: the program's first screen). The first two rows are its head.
std::vector<Screen> load_table() {
  std::ifstream in(kReferenceDir + "/screens.md");
  std::vector<Screen> rows;
  int row = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("|", 0) != 0 || ++row <= 2) continue;
    std::vector<std::string> cells;
    for (size_t i = 1, j; (j = line.find('|', i)) != std::string::npos; i = j + 1)
      cells.push_back(trim(line.substr(i, j - i)));
    if (cells.size() < 4) continue;
    std::string keys = cells[3];
    keys.erase(std::remove(keys.begin(), keys.end(), '`'), keys.end());
    rows.push_back({cells[0], cells[1], std::atoi(cells[2].c_str()), keys});
  }
  return rows;
}

const cw::Program* program_named(const std::string& name) {
  for (const cw::Program* p :
       {&programs::lines_moves, &programs::figures_sampler, &programs::symmetry_intro,
        &programs::ruler_compass, &programs::circles_sectors, &programs::chapter_review})
    if (name == p->name) return p;
  return nullptr;
}

platform::DisplayList one_line(float y) {
  platform::Op op;
  op.kind = platform::OpKind::Line;
  op.pen = 2;
  op.p = {100, y, 900, y};
  platform::compute_bounds(op);
  platform::DisplayList list;
  list.add(op);
  return list;
}

class Reference : public testing::TestWithParam<Screen> {};

}  // namespace

TEST_P(Reference, TheScreenMatchesItsReviewedImage) {
  const Screen& s = GetParam();
  const cw::Program* p = program_named(s.program);
  ASSERT_NE(p, nullptr) << s.name << ": no program named " << s.program;
  harness::Run r = harness::run_program(*p, s.keys, s.seed);
  // the screen where the keys leave the program waiting for the next one
  ASSERT_EQ(r.status, 0) << s.name;
  ASSERT_TRUE(r.keys_ran_out) << s.name << ": the program ended before the keys did";
  ASSERT_EQ(r.keys_taken(), static_cast<int>(platform::parse_key_script(s.keys).size())) << s.name;
  const char* write = std::getenv("COURSEWARE_WRITE_REFERENCE");
  if (write && *write) {
    const std::string path = kReferenceDir + "/" + s.name + ".png";
    EXPECT_TRUE(platform::write_png(path, platform::rt().list, kWidth, kHeight)) << path;
    return;
  }
  expect_matches_reference(s.name, platform::rt().list, kReferenceDir, kOutDir);
}

INSTANTIATE_TEST_SUITE_P(Screens, Reference, testing::ValuesIn(load_table()),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return info.param.name;
                         });

// Every row has its image and every image its row, so that no reference goes unchecked.
TEST(ReferenceTable, ListsEveryImageAndNoOther) {
  std::set<std::string> listed, images;
  for (const Screen& s : load_table()) {
    EXPECT_TRUE(listed.insert(s.name).second) << s.name << " is listed twice";
    EXPECT_NE(program_named(s.program), nullptr) << s.name << ": no program named " << s.program;
  }
  EXPECT_FALSE(listed.empty()) << "no screens in " << kReferenceDir << "/screens.md";
  for (const auto& e : fs::directory_iterator(kReferenceDir))
    if (e.path().extension() == ".png") images.insert(e.path().stem().string());
  EXPECT_EQ(images, listed);
}

TEST(ReferenceCompare, AMovedLineDiffersAndOnlyItsPixelsAreMarked) {
  const Image want = render(one_line(400));
  EXPECT_EQ(compare(want, want).differing, 0);
  // off by up to the tolerance in every channel of every pixel: the same screen
  Image noisy = want;
  for (uint32_t& px : noisy.px) px ^= 0x1F1F1F;
  EXPECT_EQ(compare(want, noisy).differing, 0);
  // the line 3 units lower: both places differ
  const Image moved = render(one_line(403));
  const Comparison c = compare(want, moved);
  EXPECT_GT(c.differing, 2 * 700) << "the old and the new place, 800 long";
  long marked = std::count(c.marked.px.begin(), c.marked.px.end(), kMark);
  EXPECT_EQ(marked, c.differing);
  EXPECT_EQ(c.marked.at(500, 400), kMark);
  EXPECT_EQ(c.marked.at(500, 403), kMark);
  EXPECT_EQ(c.marked.at(500, 300), 0xFFFFFFu) << "white stays white";
  // a screen of another size
  Image small{2, 2, std::vector<uint32_t>(4, 0xFFFFFF)};
  EXPECT_GT(compare(want, small).differing, kPixelTolerance);
}

TEST(ReferenceCompare, ADifferenceFailsAndLeavesTheScreenAndItsMarksNamed) {
  const fs::path dir = fs::path(kOutDir) / "compare-test";
  fs::remove_all(dir);
  fs::create_directories(dir / "ref");
  ASSERT_TRUE(
      platform::write_png((dir / "ref" / "line.png").string(), one_line(400), kWidth, kHeight));
  const std::string ref = (dir / "ref").string(), out = (dir / "out").string();
  // the same screen: no failure, nothing written
  expect_matches_reference("line", one_line(400), ref, out);
  EXPECT_FALSE(fs::exists(out));
  // the line moved
  const std::string msg =
      failure::of([&] { expect_matches_reference("line", one_line(403), ref, out); });
  EXPECT_NE(msg.find("line: "), std::string::npos) << msg;
  EXPECT_NE(msg.find("pixels differ from " + ref + "/line.png"), std::string::npos) << msg;
  EXPECT_NE(msg.find("the screen now: " + out + "/line.png"), std::string::npos) << msg;
  EXPECT_NE(msg.find("the differences in red: " + out + "/line.diff.png"), std::string::npos)
      << msg;
  const std::optional<Image> now = load_png(out + "/line.png"),
                             marks = load_png(out + "/line.diff.png");
  ASSERT_TRUE(now && marks);
  EXPECT_EQ(compare(*now, render(one_line(403))).differing, 0);
  EXPECT_EQ(marks->at(500, 403), kMark);
  // no reference at all
  EXPECT_NE(failure::of([&] {
              expect_matches_reference("none", one_line(400), ref, out);
            }).find("no reference image " + ref + "/none.png"),
            std::string::npos);
  fs::remove_all(dir);
}
