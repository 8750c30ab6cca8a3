#include "core/vars.h"
#include "lessons/lines_moves/lines_moves.h"

namespace lines_moves {
using namespace cw;

void show_main_menu() {
  rt_line(0, 0, 1760, 1800, false, 15, 2, 15);
  rt_symbol(100, 100, TITLE_S, 2, 2, 4);
  for (;;) {
    std::string k = rt_inkey();
    if (k == "8") rt_end();
  }
}

}  // namespace lines_moves
