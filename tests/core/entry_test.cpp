// Number entry, the questions, the key waits in their boxes and the erasers.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <thread>

#include "core/core.h"
#include "platform/palette.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

using namespace cw;
using harness::Op;
using harness::OpKind;

namespace {

// What an entry left behind.
struct Entry {
  harness::Run run;
  std::string ainp_s, i_s, aa_s;
  float ainp = -1, ccc1 = -1, xx = -1;
  int pen = 0;
};

Entry entry_with(const std::string& keys, void (*routine)() = read_answer,
                 const std::string& question = "") {
  Entry e;
  e.run = harness::run_routine(
      [&] {
        AA_S = question;
        CCC1 = 7;
        routine();
        if (routine == read_answer) parse_answer();
        e.ainp_s = AINP_S;
        e.ainp = AINP;
        e.i_s = I_S;
        e.aa_s = AA_S;
        e.ccc1 = CCC1;
        e.xx = XX;
        e.pen = ext_get_draw_width(0);
      },
      keys);
  return e;
}

bool is_box(const Op& op, float x1, float y1, float x2, float y2, int colour, int fill) {
  return op.kind == OpKind::FilledBox && op.p == std::vector<float>{x1, y1, x2, y2} &&
         op.colour == colour && op.fill == fill;
}

bool is_dot(const Op& op, float x, float y, int colour) {
  return op.kind == OpKind::Sector && op.full && op.p[0] == x && op.p[1] == y && op.p[2] == 4 &&
         op.colour == colour && op.fill == colour;
}

// A backend whose keyboard is a list of polls: an empty text is a poll that finds no key.
// With `idle_ms` the polls find no key until that much time has passed, then Enter.
class PollBackend : public platform::Backend {
 public:
  explicit PollBackend(std::deque<std::string> polls, long long idle_ms = 0)
      : polls_(std::move(polls)), idle_ms_(idle_ms), start_(rt_clock_ms()) {}
  std::string next_key(int) override {
    ++count;
    if (idle_ms_ > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return rt_clock_ms() - start_ < idle_ms_ ? "" : "\r";
    }
    if (polls_.empty()) throw ProgramEnd{0};
    std::string k = polls_.front();
    polls_.pop_front();
    return k;
  }
  [[noreturn]] void halt() override { throw ProgramEnd{3}; }
  int count = 0;

 private:
  std::deque<std::string> polls_;
  long long idle_ms_;
  long long start_;
};

// Fresh shared state and a runtime on `backend`, without a program around it.
PollBackend* use_backend(std::unique_ptr<PollBackend> backend) {
  PollBackend* b = backend.get();
  platform::reset_runtime(std::move(backend));
  platform::rt().keep_log = true;
  reset_shared_state();
  KAIX = 1056;
  KAIY = 648;
  return b;
}

}  // namespace

TEST(Entry, KeyScripts) {
  struct Case {
    std::string keys, ainp_s;
    float ainp, ccc1;
  };
  // clang-format off
  const Case cases[] = {
      {"{enter}", "", 0, 0},
      {"12{bs}3{enter}", "3", 3, 5},
      {"1{bs}{enter}", "", 0, 5},  // a character was echoed, then cleared
      {"12\x0c" "4{enter}", "4", 4, 5},
      {"123456789{enter}", "123456789", 123456789.0f, 5},
      {"1234567890{enter}7{enter}", "7", 7, 5},  // the Enter after ten characters clears
      {"1234567890x{enter}", "", 0, 5},          // so does any other key
      {"3/4{enter}", "3/4", 0.75f, 5},
      {"-6/4{enter}", "-6/4", -1.5f, 5},
      {"1.5{enter}", "1.5", 1.5f, 5},
      {"a{right}{up} +*:A7{enter}", "7", 7, 5},  // letters, arrows, blank, signs ignored
      {"a{enter}", "", 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    Entry e = entry_with(c.keys);
    EXPECT_EQ(e.run.status, 0) << c.keys;
    EXPECT_FALSE(e.run.keys_ran_out) << c.keys;
    EXPECT_EQ(e.ainp_s, c.ainp_s) << c.keys;
    EXPECT_EQ(e.ainp, c.ainp) << c.keys;
    EXPECT_EQ(e.ccc1, c.ccc1) << c.keys;
    EXPECT_EQ(e.i_s, "\r") << c.keys;
  }
}

TEST(Entry, NoNumberAndZeroDenominatorsGiveZeroWithoutTheErrorScreen) {
  for (std::string typed : {"1/0", "5/", "/", "-", "1..2", "1/2/3", "-/", "0/0", "3/-0"}) {
    Entry e = entry_with(typed + "{enter}");
    EXPECT_EQ(e.run.status, 0) << typed;  // 3 would be the error screen
    EXPECT_EQ(e.ainp_s, typed);
    EXPECT_EQ(e.ainp, 0) << typed;
  }
}

TEST(Entry, ParseAnswer) {
  // clang-format off
  const std::pair<std::string, float> cases[] = {
      {"", 0},     {"3", 3},       {"01", 1},     {"2/2", 1},     {"3/4", 0.75f},
      {"-6/4", -1.5f}, {"/4", 0},  {".5", 0.5f},  {"-.5", -0.5f}, {"1/.5", 2},
      {"1/0", 0},  {"5/", 0},      {"/", 0},      {"-", 0},       {"1..2", 0},
      {"1/2/3", 0}, {"--1", 0},    {"9/.000001", 9e6f},
  };
  // clang-format on
  for (const auto& [text, value] : cases) {
    AINP_S = text;
    parse_answer();
    EXPECT_EQ(AINP, value) << '"' << text << '"';
    EXPECT_TRUE(std::isfinite(AINP));
  }
}

TEST(Entry, TagEchoDotAndErase) {
  Entry e = entry_with("1.{enter}");
  auto ops = e.run.ops();
  ASSERT_EQ(ops.size(), 11u);
  EXPECT_EQ(ops[0].text, "入");
  EXPECT_EQ(ops[0].p, (std::vector<float>{1008, 648}));
  EXPECT_EQ(ops[0].colour, 0);
  EXPECT_EQ(ops[1].text, "力");
  EXPECT_EQ(ops[1].p, (std::vector<float>{1024, 648}));
  EXPECT_TRUE(is_dot(ops[2], 1064, 656, 5));
  EXPECT_TRUE(is_dot(ops[3], 1064, 656, 15));
  EXPECT_EQ(ops[4].text, "１");
  EXPECT_EQ(ops[4].p, (std::vector<float>{1056, 648}));
  EXPECT_EQ(ops[4].colour, 5);
  EXPECT_TRUE(is_dot(ops[5], 1080, 656, 5));
  EXPECT_TRUE(is_dot(ops[6], 1080, 656, 15));
  // the point sits 4 units into the last cell and the cursor stays where it was
  EXPECT_EQ(ops[7].text, "．");
  EXPECT_EQ(ops[7].p, (std::vector<float>{1068, 648}));
  EXPECT_TRUE(is_dot(ops[8], 1080, 656, 5));
  EXPECT_EQ(e.xx, 1072);
  // Enter erases the dot, then the field with its tag
  EXPECT_TRUE(is_dot(ops[9], 1080, 656, 15));
  EXPECT_TRUE(is_box(ops[10], 1008, 640, 1248, 670, 15, 15));
  for (float x = 1008; x < 1088; x += 2)
    for (float y = 644; y < 668; y += 2)
      ASSERT_EQ(harness::pixel_at(x, y), 0xFFFFFF) << x << "," << y;
}

TEST(Entry, ClearingKeysEraseTheField) {
  for (std::string keys : {"12{bs}{enter}", "1234567890{enter}{enter}"}) {
    Entry e = entry_with(keys);
    int erased = 0;
    for (const Op& op : e.run.ops()) erased += is_box(op, 1056, 640, 1248, 670, 15, 15);
    EXPECT_EQ(erased, 1) << keys;
    EXPECT_EQ(e.xx, 1056) << keys;
  }
}

TEST(Entry, IgnoredKeysDrawNothing) {
  Entry typed = entry_with("5{enter}");
  Entry ignored = entry_with("a{left} {down}#5{enter}");
  EXPECT_EQ(ignored.run.ops().size(), typed.run.ops().size());
  EXPECT_EQ(ignored.ainp_s, "5");
}

TEST(Entry, TheDotBlinksByTheClockAndAnIdleEntryDrawsOnlyIt) {
  auto* b = use_backend(std::make_unique<PollBackend>(std::deque<std::string>{}, 600));
  read_answer();
  auto ops = harness::Run{0, false, platform::rt().log}.ops();
  // the tag, the dots, the erase of the field
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0].text, "入");
  EXPECT_EQ(ops[1].text, "力");
  EXPECT_TRUE(is_box(ops.back(), 1008, 640, 1248, 670, 15, 15));
  std::vector<int> dots;
  for (size_t i = 2; i + 1 < ops.size(); ++i) {
    ASSERT_TRUE(is_dot(ops[i], 1064, 656, ops[i].colour)) << i << " " << ops[i].kind_name();
    dots.push_back(ops[i].colour);
  }
  // on, off, on at 250 ms steps while idle for 600 ms; Enter erases it: 5, 15, 5, 15
  EXPECT_GE(dots.size(), 4u);
  EXPECT_LE(dots.size(), 6u);  // not once per poll: there were about 300 polls
  EXPECT_GT(b->count, 50);
  for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i], i % 2 ? 15 : 5) << i;
  EXPECT_EQ(dots.size() % 2, 0u);  // it ends erased
}

TEST(Entry, AnIdleEntryWaitsForAKeyUntilTheDotNextChanges) {
  // A keyboard that waits as long as it is asked, and gives Enter after 600 ms.
  class Waiting : public PollBackend {
   public:
    Waiting() : PollBackend({}), start_(rt_clock_ms()) {}
    std::string next_key(int wait_ms) override {
      ++count;
      const long long left = 600 - (rt_clock_ms() - start_);
      if (left <= 0) return "\r";
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(wait_ms, left)));
      return "";
    }

   private:
    long long start_;
  };
  auto* b = use_backend(std::make_unique<Waiting>());
  read_answer();
  std::vector<int> dots;
  for (const Op& op : harness::Run{0, false, platform::rt().log}.ops())
    if (is_dot(op, 1064, 656, op.colour)) dots.push_back(op.colour);
  EXPECT_EQ(dots, (std::vector<int>{5, 15, 5, 15}));  // on, off at 250 ms, on at 500 ms; Enter
  EXPECT_LE(b->count, 5) << "it woke more often than the dot changed";
}

TEST(Entry, FlushKeysReadsUntilNoneIsWaiting) {
  auto* b = use_backend(std::make_unique<PollBackend>(std::deque<std::string>{"a", "b", "", "c"}));
  I_S = "z";
  flush_keys();
  EXPECT_EQ(I_S, "");
  EXPECT_EQ(b->count, 3);
}

TEST(Prompts, QuestionPlacesAndColours) {
  {
    // "番号を入力して下さい。" has 11 characters: it starts 16 * 16 left of the answer place
    // and ends 80 units before it
    Entry e = entry_with("4{enter}", ask_answer_inline, "番号を入力して下さい。");
    auto t = e.run.texts();
    ASSERT_GE(t.size(), 11u);
    EXPECT_EQ(t[0].text, "番");
    EXPECT_EQ(t[0].p, (std::vector<float>{800, 648}));
    EXPECT_EQ(t[0].colour, 5);
    EXPECT_EQ(t[10].text, "。");
    EXPECT_EQ(t[10].p[0] + 16, 1056 - 80);
    EXPECT_EQ(e.ainp, 4);
    EXPECT_EQ(e.ccc1, 5);
    EXPECT_EQ(e.aa_s, "");
  }
  {
    Entry e = entry_with("{enter}", ask_answer_inline);  // the main menus: no question
    EXPECT_EQ(e.run.texts().size(), 2u);                 // only the tag
    EXPECT_EQ(e.ccc1, 0);
  }
  {
    Entry e = entry_with("3{enter}", ask_on_prompt_line, " ①P146　②説明と図　③終了");
    auto t = e.run.texts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].text, "①");  // the leading blank takes a cell
    EXPECT_EQ(t[0].p, (std::vector<float>{32, 666}));
    EXPECT_EQ(t[0].colour, 0);
    EXPECT_EQ(e.ainp, 3);
    EXPECT_EQ(e.ccc1, 5);
  }
  {
    Entry e = entry_with("{enter}", ask_on_prompt_line, "①直線");
    EXPECT_EQ(e.ccc1, 0);
  }
}

TEST(Prompts, NextStepBoxPenAndErases) {
  struct Case {
    std::string keys;
    float ainp, ccc1;
  };
  // clang-format off
  const Case cases[] = {{"1{enter}", 1, 5}, {"01{enter}", 1, 5}, {"2/2{enter}", 1, 5},
                        {"{enter}", 0, 0},  {"3/0{enter}", 0, 5}};
  // clang-format on
  for (const Case& c : cases) {
    float dr = 0;
    Entry e;
    e.run = harness::run_routine(
        [&] {
          ext_set_draw_width(0, 5);
          ask_next_step();
          e.ainp = AINP;
          e.ccc1 = CCC1;
          e.pen = ext_get_draw_width(0);
          dr = DR;
        },
        c.keys);
    EXPECT_EQ(e.run.status, 0) << c.keys;
    EXPECT_EQ(e.ainp, c.ainp) << c.keys;
    EXPECT_EQ(e.ccc1, c.ccc1) << c.keys;
    EXPECT_EQ(e.pen, 5) << c.keys;
    EXPECT_EQ(dr, 5) << c.keys;
    auto ops = e.run.ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_TRUE(is_box(ops[0], 96, 639, 400, 675, 13, 12));
    EXPECT_EQ(ops[0].pen, 2);
    EXPECT_EQ(ops[1].text, "次");
    EXPECT_EQ(ops[1].p, (std::vector<float>{128, 648}));
    EXPECT_EQ(ops[1].colour, 9);
    EXPECT_TRUE(is_box(ops[ops.size() - 2], 1008, 639, 1168, 666, 15, 15));
    EXPECT_TRUE(is_box(ops.back(), 96, 639, 400, 675, 15, 15));
    EXPECT_EQ(ops.back().pen, 2);
  }
}

TEST(KeyWaits, BoxesTextsAndWhatTheyGiveBack) {
  struct Case {
    void (*routine)();
    std::string message;
    float bx1, by1, bx2, by2;  // the box
    float tx, ty;              // its text
    std::string first;         // the text's first character
    float ex2, ey2;            // the erase from (0, 657)
  };
  // clang-format off
  const Case cases[] = {
      {wait_any_key, "", 96, 657, 400, 693, 128, 666, "何", 400, 693},
      {wait_key_message, "１で次のステップ。他のキーで動かす。", 16, 657, 496, 693, 48, 666, "１", 992,
       720},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string key, aa;
    float ccc1 = 0, ccc0 = 0, dr = 0;
    int pen = 0;
    auto r = harness::run_routine(
        [&] {
          CCC1 = 7;
          ext_set_draw_width(0, 5);
          AA_S = c.message;
          c.routine();
          key = I_S;
          aa = AA_S;
          ccc1 = CCC1;
          ccc0 = CCC0;
          dr = DR;
          pen = ext_get_draw_width(0);
        },
        "q");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(key, "q");
    EXPECT_EQ(aa, "");
    EXPECT_EQ(ccc1, 7);
    EXPECT_EQ(ccc0, 7);
    EXPECT_EQ(dr, 5);
    EXPECT_EQ(pen, 5);
    EXPECT_EQ(r.keys_taken(), 1);
    auto ops = r.ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_TRUE(is_box(ops[0], c.bx1, c.by1, c.bx2, c.by2, 13, 4)) << c.first;
    EXPECT_EQ(ops[0].pen, 3);
    EXPECT_EQ(ops[1].text, c.first);
    EXPECT_EQ(ops[1].p, (std::vector<float>{c.tx, c.ty}));
    EXPECT_EQ(ops[1].colour, 9);
    EXPECT_TRUE(is_box(ops.back(), 0, 657, c.ex2, c.ey2, 15, 15)) << c.first;
    for (float x = c.bx1; x < c.bx2; x += 4) ASSERT_EQ(harness::pixel_at(x, 675), 0xFFFFFF) << x;
  }
}

TEST(KeyWaits, ClosePromptStripAloneRestoresWhatWasSaved) {
  float ccc1 = 0;
  int pen = 0;
  auto r = harness::run_routine([&] {
    CCC0 = 3;
    DR = 2;
    CCC1 = 11;
    close_prompt_strip();
    ccc1 = CCC1;
    pen = ext_get_draw_width(0);
  });
  EXPECT_EQ(ccc1, 3);
  EXPECT_EQ(pen, 2);
  auto ops = r.ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_TRUE(is_box(ops[0], 0, 657, 992, 720, 15, 15));
}

TEST(Erasers, Boxes) {
  struct Case {
    void (*routine)();
    float x1, y1, x2, y2;  // at the answer place (500, 300)
  };
  const Case cases[] = {
      {clear_answer_line, -140, 292, 916, 342},
      {clear_prompt_strip, 0, 657, 992, 720},
      {clear_work_area, 0, 54, 1440, 900},
      {clear_beside_answer, 580, 228, 2020, 318},
  };
  for (const Case& c : cases) {
    float x = 0, y = 0;
    auto r = harness::run_routine([&] {
      KAIX = 500;
      KAIY = 300;
      X = 1;
      Y = 2;
      c.routine();
      x = X;
      y = Y;
    });
    auto ops = r.ops();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_TRUE(is_box(ops[0], c.x1, c.y1, c.x2, c.y2, 15, 15)) << c.x1 << "," << c.y1;
    if (c.routine == clear_beside_answer) {
      EXPECT_EQ(x, 580);
      EXPECT_EQ(y, 228);
    } else {
      EXPECT_EQ(x, 1);
      EXPECT_EQ(y, 2);
    }
  }
}

TEST(Menus, ChoiceByTheNearestWholeNumberAfterTheRangeTest) {
  struct Case {
    float value;
    int lo, hi, item;
  };
  // the range test is on the value as typed: 0.5 and 3.2 fail 1..3 though they round into it
  // clang-format off
  const Case cases[] = {
      {1, 1, 8, 1},      {8, 1, 8, 8},     {1.6f, 1, 8, 2},  {1.5f, 1, 8, 2},   {1.49f, 1, 8, 1},
      {2.6f, 1, 3, 3},   {2.5f, 1, 3, 3},  {7.5f, 1, 8, 8},  {7.99f, 1, 8, 8},  {7.49f, 1, 8, 7},
      {3, 1, 3, 3},      {3.2f, 1, 3, 0},  {0.5f, 1, 3, 0},  {0.99f, 1, 3, 0},  {0, 1, 3, 0},
      {-1, 1, 3, 0},     {9, 1, 8, 0},     {8.01f, 1, 8, 0}, {NAN, 1, 8, 0},    {INFINITY, 1, 8, 0},
      {-INFINITY, 1, 8, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(menu_choice(c.value, c.lo, c.hi), c.item)
        << c.value << " in " << c.lo << ".." << c.hi;
  // halves go up, below 0 too; the float just under 0.5 stays under it
  const Case rounded[] = {
      {-1.5f, 0, 0, -1}, {-0.5f, 0, 0, 0}, {0.49999997f, 0, 0, 0}, {6.5f, 0, 0, 7}};
  for (const Case& c : rounded) EXPECT_EQ(menu_item(c.value), c.item) << c.value;
}

// The screen a teacher sees mid-question: the question, a half-typed answer, and the key
// wait's box at the bottom left. Written as PNG to $COURSEWARE_SHOTS (or the temp folder).
TEST(EntrySnapshot, QuestionHalfTypedAnswerAndTheKeyWaitBox) {
  auto r = harness::run_routine(
      [] {
        AA_S = "番号を入力して下さい。";
        ask_answer_inline();
      },
      "-1.5/3");
  ASSERT_TRUE(r.keys_ran_out);  // stopped with the answer half typed
  // the key wait draws its box and text before it polls; the script has run out there too
  try {
    wait_any_key();
  } catch (const ProgramEnd&) {}
  const char* dir = std::getenv("COURSEWARE_SHOTS");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(out);
  harness::snapshot((out / "entry_question_and_key_wait.png").string());

  // the box: orange border, blue inside; the light yellow text inside it
  EXPECT_EQ(harness::pixel_at(96, 675), platform::palette_value(13));
  EXPECT_EQ(harness::pixel_at(110, 660), platform::palette_value(4));
  bool yellow = false;
  for (float x = 128; x < 320 && !yellow; x += 1)
    for (float y = 666; y < 682 && !yellow; y += 1)
      yellow = harness::pixel_at(x, y) == platform::palette_value(9);
  EXPECT_TRUE(yellow);
  // the echoed answer: "－１．５÷３" in crimson (the point takes no cell), the dot after it
  std::string echoed;
  for (const Op& op : harness::screen())
    if (op.kind == OpKind::Text && op.colour == 5 && op.p[1] == 648 && op.p[0] >= 1052)
      echoed += op.text;
  EXPECT_EQ(echoed, "－１．５÷３");
  EXPECT_EQ(harness::pixel_at(1056 + 5 * 16 + 8, 656), platform::palette_value(5));
}
