/*
 * Takes a program from its command line to its main menu. program_main() parses the options,
 * run_program() records the program and clears the shared variables, then the platform launcher
 * gets start_program(), which prepares screen and arrays. An RtError thrown there ends in
 * show_error_and_halt().
 */
#include "core/program.h"
#include "core/screen_places.h"
#include "core/vars.h"
#include "platform/launch.h"

namespace cw {

namespace {
// Not owned, and null until run_program() sets it: the Program must outlive the run.
const Program* current = nullptr;
RtError last_error{0, 0, ""};
}  // namespace

const Program& program() { return *current; }

void seed_random_from_clock() {
  std::string t = rt_time();
  // Adds the digit pairs at 1, at 4 and at the end: "12:34:56" gives 102.
  A = rt_val(rt_mid(t, 1, 2)) + rt_val(rt_mid(t, 4, 2)) + rt_val(rt_right(t, 2));
  rt_randomize(A);
}

void start_program() {
  try {
    ext_set_map_mode(0, 1);
    ext_maximize_window(0);
    ext_set_font_name(0, "ｺﾞｼｯｸ");
    ext_set_font_size(0, 16);
    ext_set_draw_width(0, 3);
    seed_random_from_clock();
    CCC1 = kBlue;
    KAIX = kAnswerPlaceX;
    KAIY = kAnswerPlaceY;
    TITLE_S = program().title;
    if (program().sets_saigo) SAIGO = 23;
    X_A.dim(50);
    Y_A.dim(50);
    G_A.dim(10, 2);
    R_A.dim(10);
    H_A.dim(10);
    T_A.dim(80);
    F_A.dim(program().f_bound);
    U_A.dim(40);
    V_A.dim(40);
    T_SA.dim(80);
    F_SA.dim(40);
    X_SA.dim(40);
    U_SA.dim(20);
    V_SA.dim(20);
    program().main_menu();
    rt_end();
  } catch (const RtError& e) {
    last_error = e;
    show_error_and_halt();
  }
}

void show_error_and_halt() {
  rt_cls(0);
  A = static_cast<float>(last_error.line);
  A_S = rt_str(A);
  B = static_cast<float>(last_error.code);
  B_S = rt_str(B);
  std::string line = A_S + "," + B_S + "エラーが発生しました。マウスで×をクリックして下さい。";
  rt_symbol(288, 432, line, 1, 1, kOrange);
  rt_halt(last_error);
}

int run_program(const Program& p, const platform::LaunchOptions& options) {
  current = &p;
  // Must come before the launch, or it would undo the values and dim() calls of start_program().
  reset_shared_state();
  return platform::launch(options, start_program);
}

int program_main(int argc, char** argv, const Program& p) {
  platform::LaunchOptions options;
  int status = platform::parse_options(argc, argv, p.name, options);
  // A negative status means carry on; zero or more is returned as the result.
  if (status >= 0) return status;
  return run_program(p, options);
}

}  // namespace cw
