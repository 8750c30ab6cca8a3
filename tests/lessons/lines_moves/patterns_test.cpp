// The lesson patterns: the lesson menu, the key-stepped animation, the arrow-key manipulation,
// the question whether to move again, the text cursor, the goal screen and the figure frame.
#include <gtest/gtest.h>

#include "lessons/common/patterns.h"
#include "programs/programs.h"
#include "tests/support/screen_text.h"
#include "tests/support/stack_depth.h"

using namespace lessons;
using namespace screen_text;

namespace {

std::vector<float> ran;  // SENTAKU at each run of the item routine
void item1() { ran.push_back(SENTAKU); }

// How often a prompt was shown: its first character drawn at the prompt's place.
int prompts(const harness::Run& r, const std::string& first_char, float x, float y) {
  int n = 0;
  for (const Op& op : r.ops())
    n += op.kind == OpKind::Text && op.text == first_char && op.p[0] == x && op.p[1] == y;
  return n;
}

}  // namespace

TEST(LessonMenu, RangeItemsAndTheLastItem) {
  ran.clear();
  bool left = false;
  // 0, 5 and -1 are out of range; 1.4 picks item 1; item 2 is not built yet; 2.5 rounds up
  // to item 3; 3.5 rounds to the last item and leaves
  auto r = harness::run_routine(
      [&] {
        run_lesson_menu({"①一　②二　③三　④終了", {item1, nullptr, item1}});
        left = true;
      },
      "0{enter}5{enter}1.4{enter}2{enter}2.5{enter}-1{enter}3.5{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_TRUE(left);
  EXPECT_EQ(ran, (std::vector<float>{1.4f, 2.5f}));  // SENTAKU holds the value typed
  // asked seven times, the item line at (16, 666) in colour 0
  EXPECT_EQ(prompts(r, "①", 16, 666), 7);
}

// The value typed decides, not the float it is kept in: 2.4999999 and 3.4999999 are floats of
// 2.5 and 3.5, and 4.0000001 one of 4.
TEST(LessonMenu, ThePickIsTheTypedValuesOwn) {
  std::vector<int> picked;
  static std::vector<int>* into = nullptr;
  into = &picked;
  const Routine note = [] { into->push_back(chosen_item()); };
  const struct {
    const char* typed;
    std::vector<int> picked;  // empty: asked again, or left at the last item
  } cases[] = {
      {"2.4999999", {2}}, {"2.5", {3}}, {"3.4999999", {3}}, {"3.5", {}}, {"4.0000001", {}},
  };
  for (const auto& c : cases) {
    picked.clear();
    auto r = harness::run_routine(
        [&] {
          run_lesson_menu({"①一　②二　③三　④終了", {note, note, note}});
        },
        std::string(c.typed) + "{enter}");
    EXPECT_EQ(picked, c.picked) << c.typed;
  }
}

// Every program's main-menu title: "＜" at (264, 30), the program's name as typed (each letter
// upright in the base font, 27 apart: no script l, no italic serif a, c or x), then
// "　メニュー＞", all in colour 15.
TEST(MainMenuTitle, TheProgramsNameAsTyped) {
  for (const cw::Program* p :
       {&programs::lines_moves, &programs::figures_sampler, &programs::symmetry_intro,
        &programs::ruler_compass, &programs::circles_sectors, &programs::chapter_review}) {
    SCOPED_TRACE(p->name);
    harness::run_program(*p, "");
    std::vector<Op> title;  // every text above the items, in the order drawn
    for (const Op& op : harness::screen())
      if (op.kind == OpKind::Text && op.p[1] < 100) title.push_back(op);
    const std::string name = p->title;
    const char* const rest[] = {"　", "メ", "ニ", "ュ", "ー", "＞"};
    ASSERT_EQ(title.size(), 1 + name.size() + std::size(rest));
    auto expect_char = [](const Op& op, const std::string& text, float x, float h) {
      EXPECT_EQ(op.text, text);
      EXPECT_EQ(op.p, (std::vector<float>{x, 30})) << text;
      EXPECT_EQ(op.font, "ゴシック") << text;
      EXPECT_EQ(op.size, 16) << text;
      EXPECT_EQ(op.h, h) << text;
      EXPECT_EQ(op.v, 3) << text;
      EXPECT_TRUE(op.bold) << text;
      EXPECT_FALSE(op.italic) << text;
      EXPECT_EQ(op.colour, 15) << text;
    };
    expect_char(title[0], "＜", 264, 2);
    for (size_t i = 0; i < name.size(); ++i)
      expect_char(title[1 + i], name.substr(i, 1), 298 + 27 * static_cast<float>(i), 3);
    const float after = 298 + 27 * static_cast<float>(name.size());
    for (size_t k = 0; k < std::size(rest); ++k)
      expect_char(title[1 + name.size() + k], rest[k], after + 34 * static_cast<float>(k), 2);
  }
}

// Going round a lesson menu and its item is a loop: the stack does not grow.
TEST(LessonMenu, GoingRoundAThousandTimesKeepsTheStack) {
  stack_depth::depths().clear();
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += "1{enter}4{enter}";
  bool left = false;
  auto r = harness::run_routine(
      [&] {
        run_lesson_menu({"①問　②終了", {stack_depth::probe}});
        left = true;
      },
      keys + "2{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(left);
  EXPECT_EQ(stack_depth::depths().size(), 1000u);
  EXPECT_EQ(stack_depth::at_first_depth(), 1000);
}

TEST(StepLoop, OneStepPerKeyUntilTheKeyOne) {
  std::vector<int> drawn;
  int state = 0, erased = 0;
  auto r = harness::run_routine(
      [&] {
        step_loop({
            .prompt = "１で次のステップ。他のキーで動かす。",
            .draw = [&] { drawn.push_back(state); },
            .erase = [&] { ++erased; },
            .advance = [&] { state = (state + 1) % 3; },
        });
        EXPECT_EQ(AINP, 1);
      },
      "{enter}{right}a21");
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 0, 1}));  // wraps after the last state
  EXPECT_EQ(erased, 4);
  EXPECT_EQ(prompts(r, "１", 48, 666), 5);
}

TEST(StepLoop, OneAtTheFirstPromptLeavesTheFirstState) {
  int drawn = 0, erased = 0, advanced = 0;
  harness::run_routine(
      [&] {
        step_loop({"p", [&] { ++drawn; }, [&] { ++erased; }, [&] { ++advanced; }});
      },
      "1");
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(erased, 0);
  EXPECT_EQ(advanced, 0);
}

TEST(ArrowKeyLoop, StepsOnlyForTheKeysItUses) {
  std::string steps;
  int shown = 0;
  float colour_saved_by_prompt = -1;
  auto r = harness::run_routine(
      [&] {
        CCC1 = 7;
        arrow_key_loop({
            .prompt = "△ABC を ←→で動かす。Enterキーで終了",
            .right =
                [&] {
                  steps += 'R';
                  colour_saved_by_prompt = CCC0;
                },
            .left = [&] { steps += 'L'; },
            .show = [&] { ++shown; },
        });
        EXPECT_EQ(I_S, "\r");
      },
      "{right}{up}{left}{down}x{right}{enter}");
  EXPECT_FALSE(r.keys_ran_out);
  EXPECT_EQ(steps, "RLR");
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(colour_saved_by_prompt, 0);  // CCC1 = 0 before each prompt
  EXPECT_EQ(prompts(r, "△", 48, 666), 7);
}

TEST(AskMoveAgain, TheOneKeyDecides) {
  for (auto [key, again] :
       {std::pair{"1", true}, {"2", false}, {"{enter}", false}, {"{left}", false}}) {
    bool answer = !again;
    auto r = harness::run_routine([&] { answer = ask_move_again(); }, key);
    EXPECT_EQ(answer, again) << key;
    EXPECT_FALSE(r.keys_ran_out) << key;
    EXPECT_EQ(line_text(r.ops(), 666, 40, 500, 9), "もう一度動かすなら１を入力") << key;
    // the strip is erased before and after the prompt
    EXPECT_EQ(boxes(r.ops(), 0, 657, 992, 720), 3) << key;
  }
}

TEST(TextCursor, LinesAndBlocks) {
  float after_tag = 0, after_question = 0, xi2 = 0, yi1 = 0;
  auto r = harness::run_routine([&] {
    XI1 = 76;
    text_cursor(3, XI1 - 38, 250, "問4 ");
    after_tag = XI2;
    text_after(0, "OAとOPの関係は？");
    after_question = XI2;
    text_after(5, "OA=OP", 20);
    text_below(0, "次の行");
    xi2 = XI2;
    yi1 = YI1;
  });
  const auto ops = r.ops();
  EXPECT_NE(char_at(ops, "問", 38, 250), nullptr);
  EXPECT_NE(char_at(ops, "O", after_tag, 250), nullptr);
  EXPECT_EQ(line_text(ops, 250, 0, 1e9f, 0), "OAとOPの関係は？");
  EXPECT_NE(char_at(ops, "O", after_question + 20, 250), nullptr);
  EXPECT_NE(char_at(ops, "次", 76, 300), nullptr);
  EXPECT_EQ(yi1, 300);
  EXPECT_EQ(xi2, 76 + 3 * 34);
}

TEST(GoalBanner, LinesSixtyFiveApart) {
  auto r = harness::run_routine([] { show_goal_banner({"一行目", "二行目"}); });
  const auto ops = r.ops();
  EXPECT_EQ(boxes(ops, 0, 0, 1760, 1800), 1);
  EXPECT_EQ(line_text(ops, 240, 0, 1e9f, 3), "<めあて>");
  EXPECT_NE(char_at(ops, "一", 44, 305), nullptr);
  EXPECT_NE(char_at(ops, "二", 44, 370), nullptr);
  auto kept = harness::run_routine([] { show_goal_banner({"一行目"}, false); });
  EXPECT_EQ(boxes(kept.ops(), 0, 0, 1760, 1800), 0);
}

TEST(StartScreen, MarginsPenAndTitle) {
  float xi0 = 0, xi1 = 0, pen = 0;
  auto r = harness::run_routine([&] {
    start_screen({.xi0 = 40, .xi1 = 78, .yi1 = 30, .title = "<平行>", .width = 1600});
    xi0 = XI0;
    xi1 = XI1;
    pen = static_cast<float>(ext_get_draw_width(0));
  });
  EXPECT_EQ(boxes(r.ops(), 0, 0, 1600, 1800), 1);
  EXPECT_EQ(xi0, 40);
  EXPECT_EQ(xi1, 78);
  EXPECT_EQ(pen, 5);
  EXPECT_EQ(line_text(r.ops(), 30, 0, 1e9f, 5), "<平行>");
  EXPECT_NE(char_at(r.ops(), "<", 78, 30), nullptr);
}

TEST(FigureFrame, ConvertsThePointsJustSet) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, gx0 = 0, gy0 = 0;
  harness::run_routine([&] {
    set_figure_frame(640, 20, 16, 17, 36);
    X_A(1) = 1.5f;
    Y_A(1) = 15;
    X_A(2) = 0;
    Y_A(2) = 0;
    to_screen(1, 2);
    x1 = X_A(1), y1 = Y_A(1), x2 = X_A(2), y2 = Y_A(2), gx0 = GX0, gy0 = GY0;
  });
  EXPECT_EQ(gx0, 640);
  EXPECT_EQ(gy0, 632);
  EXPECT_EQ(x1, 694);
  EXPECT_EQ(y1, 92);
  EXPECT_EQ(x2, 640);
  EXPECT_EQ(y2, 632);
}

TEST(FigureArea, ItsThreeFormsAndTheWidenedFrame) {
  auto r = harness::run_routine([] {
    set_figure_frame(600, 30, 10, 10, 60);
    clear_figure_area();
    clear_figure_area(FigureArea::right_of_frame);
    clear_figure_area(FigureArea::right_of_520);
    clear_figure_area_widened(10, 30, 0, 50);
  });
  const auto ops = r.ops();
  EXPECT_EQ(boxes(ops, 600, 30, 1200, 630), 1);
  EXPECT_EQ(boxes(ops, 600, 0, 1800, 1800), 1);
  EXPECT_EQ(boxes(ops, 520, 0, 2120, 2400), 1);
  EXPECT_EQ(boxes(ops, 590, 0, 1200, 680), 1);
}

TEST(Patterns, TheLessonThreeMenuSetsAinpTenAfterTheChoice) {
  float ainp = -1, sentaku = -1;
  auto r = harness::run_routine(
      [&] {
        static float* seen_ainp = &ainp;
        static float* seen_sentaku = &sentaku;
        LessonMenu menu{"①見る　②終了",
                        {[] {
                          *seen_ainp = AINP;
                          *seen_sentaku = SENTAKU;
                        }},
                        10};
        run_lesson_menu(menu);
      },
      "1{enter}2{enter}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(sentaku, 1);
  EXPECT_EQ(ainp, 10);
}
