// Every screen of every tour walk legible (see tours.h and check.h), one test a program so
// that they run side by side. To see what the check sees on one program, or one walk of it:
//
//   COURSEWARE_LEGIBILITY_SHOTS=/tmp/legible COURSEWARE_LEGIBILITY_WALK='lesson 2'
//   build/bin/legibility_tests --gtest_filter='Legibility.LinesMoves'
//
// and look at /tmp/legible/lines_moves/<walk>/<keys>.png (the lines of its findings beside it).
// COURSEWARE_LEGIBILITY_WRITE=1 writes the program's table again (tests/legibility/<program>.txt).
#include <gtest/gtest.h>

#include "programs/programs.h"
#include "tests/legibility/tours.h"
#include "tests/lessons/chapter_review/tour_walks.h"
#include "tests/lessons/circles_sectors/tour_walks.h"
#include "tests/lessons/ruler_compass/tour_walks.h"
#include "tests/lessons/symmetry_intro/tour_walks.h"
#include "tests/tour/walks.h"

namespace {

using legibility::expect_legible;
using legibility::walk_runs;

TEST(Legibility, LinesMoves) {
  namespace w = tour::lines_moves_walks;
  expect_legible(programs::lines_moves, walk_runs(w::kWalks, w::kEnd), 1, "lines_moves.txt");
}

TEST(Legibility, FiguresSampler) {
  namespace w = tour::lines_moves_walks;
  expect_legible(programs::figures_sampler, walk_runs(w::kWalks, w::kEnd), 1,
                 "figures_sampler.txt");
}

TEST(Legibility, SymmetryIntro) {
  namespace w = tour::symmetry_intro_walks;
  expect_legible(programs::symmetry_intro, walk_runs(w::kWalks, w::kEnd), 1, "symmetry_intro.txt");
}

TEST(Legibility, RulerCompass) {
  namespace w = tour::ruler_compass_walks;
  expect_legible(programs::ruler_compass, walk_runs(w::kWalks, w::kEnd), 1, "ruler_compass.txt");
}

TEST(Legibility, CirclesSectors) {
  namespace w = tour::circles_sectors_walks;
  expect_legible(programs::circles_sectors, walk_runs(w::kWalks, w::kEnd), w::kSeed,
                 "circles_sectors.txt");
}

TEST(Legibility, ChapterReview) {
  namespace w = tour::chapter_review_walks;
  expect_legible(programs::chapter_review, walk_runs(w::kWalks, w::kEnd), 1, "chapter_review.txt");
}

}  // namespace
