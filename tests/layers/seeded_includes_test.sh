#!/bin/sh
# scripts/check-layers over a small tree with one include of each kind: it names the file and
# line of every include that crosses a layer the wrong way, and of no other.
set -eu
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p platform/backends core lessons/common lessons/lines_moves lessons/ruler_compass programs
# The files that relative includes below reach.
touch platform/rt.h core/vars.h lessons/lines_moves/lines_moves.h lessons/ruler_compass/ruler_compass.h

# file | include line | allowed or crosses
while IFS='|' read -r file include verdict; do
  printf '%s\n' "$include" >>"$file"
  [ "$verdict" = crosses ] && echo "$file:$(wc -l <"$file")" >>expected
done <<'TABLE'
platform/rt.cpp|#include "platform/rt.h"|allowed
platform/rt.cpp|#include "core/vars.h"|crosses
platform/backends/window_sdl.cpp|#include <SDL.h>|allowed
platform/backends/window_sdl.cpp|#include <cairo.h>|allowed
platform/backends/window_sdl.cpp|#include "../rt.h"|allowed
platform/backends/window_sdl.cpp|#include "../../core/vars.h"|crosses
core/arr.h|#include "platform/rt.h"|allowed
core/program.h|#include "platform/launch.h"|crosses
core/startup.cpp|#include "platform/launch.h"|allowed
core/startup.cpp|#include "platform/runtime.h"|crosses
core/startup.cpp|#include "lessons/common/patterns.h"|crosses
core/startup.cpp|#include "programs/programs.h"|crosses
core/vars.cpp|#include <vector>|allowed
core/vars.cpp|#include <cairo-ft.h>|crosses
core/vars.cpp|#include <fontconfig/fontconfig.h>|crosses
lessons/common/patterns.cpp|#include "core/vars.h"|allowed
lessons/common/patterns.cpp|#include "lessons/lines_moves/lines_moves.h"|crosses
lessons/lines_moves/a.cpp|#include "lessons/common/patterns.h"|allowed
lessons/lines_moves/a.cpp|#include "lessons/lines_moves/lesson_vars.def"|allowed
lessons/lines_moves/a.cpp|#include "lines_moves.h"|allowed
lessons/lines_moves/a.cpp|#include "core/figure_vars.h"|allowed
lessons/lines_moves/a.cpp|#include "lessons/ruler_compass/ruler_compass.h"|crosses
lessons/lines_moves/a.cpp|#include "../ruler_compass/ruler_compass.h"|crosses
lessons/lines_moves/a.cpp|#include "platform/rt.h"|crosses
lessons/lines_moves/a.cpp|  #  include <SDL2/SDL.h>|crosses
lessons/lines_moves/a.cpp|#include "programs/programs.h"|crosses
programs/main.cpp|#include "programs/programs.h"|allowed
programs/main.cpp|#include "core/program.h"|allowed
programs/main.cpp|#include "lessons/lines_moves/lines_moves.h"|allowed
programs/main.cpp|#include "lessons/common/figure_words.h"|crosses
programs/main.cpp|#include "platform/launch.h"|crosses
programs/main.cpp|#include <cairo.h>|crosses
TABLE

status=0
"$check" "$tree" 2>reported || status=$?
if [ "$status" -ne 1 ]; then
  echo "check-layers ended with status $status, not 1:" >&2
  cat reported >&2
  exit 1
fi
# Each report is "FILE:LINE: includes TARGET: RULE".
grep -v '^check-layers:' reported | sed -E 's/^([^:]+:[0-9]+): includes [^:]+: .+$/\1/' | sort >named
sort expected >wanted
if ! cmp -s named wanted; then
  echo "check-layers named other includes than the crossings (< named, > crossings):" >&2
  diff named wanted >&2 || true
  cat reported >&2
  exit 1
fi
