// Fraction reduction and its texts, the greatest common divisor, the number texts of the
// drills, and the small sign, root, factor and divisor routines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/number_texts.h"
#include "tests/support/harness.h"

using namespace cw;

namespace {
// Runs `body` after a real start-up; it must end normally, not on the error screen.
void run(const std::function<void()>& body) {
  // The status is compared once the whole body has returned, so a body that stops halfway on the
  // error screen fails here even if the checks it reached had passed.
  auto r = harness::run_routine(body);
  EXPECT_EQ(r.status, 0);
}
}  // namespace

// Each row gives DS and DB, then what reduce_fraction leaves in the shared variables. The minus
// sign ends up on the numerator: 3/-6 becomes -1/2, and -3/-7 becomes 3/7.
TEST(ReduceFraction, KindsAndTexts) {
  struct Case {
    float ds, db;
    // yak tells the kind of result: 1 when the reduced denominator is 1, even for 7/1 where
    // nothing changed; 3 when a fraction was already in lowest terms, as 5/12; 2 when the fraction
    // changed, be it only by its signs, as -3/-7.
    float out_ds, out_db, yak;
    // The second text of each pair carries an explicit plus, chosen by the sign of the value:
    // -3/-7 gets one, 3/-6 does not. a3 joins the given and the reduced form with =, but is a
    // single fraction when yak is 3. The tkai texts leave out the ﾀ marks.
    std::string a1, a2, a21, a3, a31, tkai1, tkai2;
  };
  const Case cases[] = {
      {6, 8, 3, 4, 2, "ﾀ6/8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
      {30, 360, 1, 12, 2, "ﾀ30/360ﾀ", "ﾀ1/12ﾀ", "+ﾀ1/12ﾀ", "ﾀ30/360ﾀ=ﾀ1/12ﾀ", "+ﾀ30/360ﾀ=+ﾀ1/12ﾀ",
       "1/12", "+1/12"},
      {5, 12, 5, 12, 3, "ﾀ5/12ﾀ", "ﾀ5/12ﾀ", "+ﾀ5/12ﾀ", "ﾀ5/12ﾀ", "+ﾀ5/12ﾀ", "5/12", "+5/12"},
      {-4, 2, -2, 1, 1, "ﾀ-4/2ﾀ", "-2", "-2", "ﾀ-4/2ﾀ=-2", "ﾀ-4/2ﾀ=-2", "-2", "-2"},
      {3, -6, -1, 2, 2, "ﾀ3/-6ﾀ", "-ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "ﾀ3/-6ﾀ=-ﾀ1/2ﾀ", "ﾀ3/-6ﾀ=-ﾀ1/2ﾀ", "-1/2",
       "-1/2"},
      {0, 5, 0, 1, 1, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0", "+0"},
      {7, 1, 7, 1, 1, "ﾀ7/1ﾀ", "7", "+7", "ﾀ7/1ﾀ=7", "+ﾀ7/1ﾀ=+7", "7", "+7"},
      {-3, -7, 3, 7, 2, "ﾀ-3/-7ﾀ", "ﾀ3/7ﾀ", "+ﾀ3/7ﾀ", "ﾀ-3/-7ﾀ=ﾀ3/7ﾀ", "+ﾀ-3/-7ﾀ=+ﾀ3/7ﾀ", "3/7",
       "+3/7"},
  };
  for (const Case& c : cases) {
    Case got{};
    run([&] {
      DS = c.ds;
      DB = c.db;
      reduce_fraction();
      // The values follow the order of Case's members, and the two inputs are copied first only to
      // fill their places. A member added to Case must be added here at the same position.
      got = {c.ds, c.db, DS, DB, YAK, A1_S, A2_S, A21_S, A3_S, A31_S, TKAI1_S, TKAI2_S};
    });
    const std::string what = std::to_string(c.ds) + "/" + std::to_string(c.db);
    EXPECT_EQ(got.out_ds, c.out_ds) << what;
    EXPECT_EQ(got.out_db, c.out_db) << what;
    EXPECT_EQ(got.yak, c.yak) << what;
    EXPECT_EQ(got.a1, c.a1) << what;
    EXPECT_EQ(got.a2, c.a2) << what;
    EXPECT_EQ(got.a21, c.a21) << what;
    EXPECT_EQ(got.a3, c.a3) << what;
    EXPECT_EQ(got.a31, c.a31) << what;
    EXPECT_EQ(got.tkai1, c.tkai1) << what;
    EXPECT_EQ(got.tkai2, c.tkai2) << what;
  }
}

TEST(ReduceFraction, ZeroDenominatorReducesNothing) {
  // The starting values differ from the expected ones, so a body that never reached the copies
  // could not pass.
  float ds = 0, db = -1, yak = -1;
  std::string a2 = "?";
  auto r = harness::run_routine([&] {
    // The old text must be gone afterwards: a zero denominator leaves DS and DB alone but still
    // empties the text and sets YAK to 0, a value none of the reducible cases gives.
    A2_S = "old";
    DS = 3;
    DB = 0;
    reduce_fraction();
    ds = DS;
    db = DB;
    yak = YAK;
    a2 = A2_S;
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ds, 3);
  EXPECT_EQ(db, 0);
  EXPECT_EQ(yak, 0);
  EXPECT_EQ(a2, "");
}

TEST(ReduceFraction, CentralAnglesOverAFullTurnAndMultiplesOfLowestTerms) {
  // clang-format off
  const float want[10][2] = {{1, 12}, {1, 6}, {1, 4}, {1, 3}, {5, 12},
                             {1, 2},  {7, 12}, {2, 3}, {3, 4}, {5, 6}};
  // clang-format on
  run([&] {
    // For k = 5 this is 150/360; both divide by 30, giving 5/12.
    for (int k = 1; k <= 10; ++k) {
      DS = 30.0f * k;
      DB = 360;
      reduce_fraction();
      EXPECT_EQ(DS, want[k - 1][0]) << k;
      EXPECT_EQ(DB, want[k - 1][1]) << k;
    }
    for (int k = 1; k <= 9; ++k) {
      DS = 5.0f * k;
      DB = 12.0f * k;
      reduce_fraction();
      EXPECT_EQ(DS, 5) << k;
      EXPECT_EQ(DB, 12) << k;
    }
  });
}

TEST(GcdLcm, EuclidOnRealNumbersAndZeroInputs) {
  run([] {
    struct Case {
      float ds, db, gcd, lcm;
    };
    // The multiple is the product over the divisor, 12 * 18 / 6 = 36. With one input 0 the divisor
    // is the other number and the multiple is 0.
    for (const Case& c : {Case{12, 18, 6, 36}, Case{360, 30, 30, 360}, Case{7, 5, 1, 35},
                          Case{0, 5, 5, 0}, Case{5, 0, 5, 0}}) {
      DS = c.ds;
      DB = c.db;
      gcd_lcm();
      EXPECT_EQ(X3, c.gcd) << c.ds << "," << c.db;
      EXPECT_EQ(X4, c.lcm) << c.ds << "," << c.db;
      EXPECT_EQ(DS, c.ds);
      EXPECT_EQ(DB, c.db);
    }
    // Both 0 have no greatest common divisor: it returns at once and divides by nothing.
    X3 = 11;
    X4 = 22;
    DS = 0;
    DB = 0;
    gcd_lcm();
    // X3 and X4 keep whatever an earlier call left, so a caller that may pass two zeros has to
    // test for that itself.
    EXPECT_EQ(X3, 11);
    EXPECT_EQ(X4, 22);
  });
}

TEST(RealMod, RemainderByTheWholePartOfTheQuotient) {
  EXPECT_EQ(real_mod(7, 3), 1);
  // The quotient is rounded down, not toward zero: -7/3 gives -3, and -7 + 9 = 2. The result thus
  // takes the sign of the divisor, as 7 by -3 giving -2 shows.
  EXPECT_EQ(real_mod(-7, 3), 2);
  EXPECT_EQ(real_mod(7, -3), -2);
  EXPECT_FLOAT_EQ(real_mod(7.5f, 2), 1.5f);
  EXPECT_EQ(real_mod(6, 3), 0);
  EXPECT_EQ(real_mod(5, 0), 5);  // a remainder by 0 divides by nothing
}

TEST(FormatTablesMapKey, NumberTextsWithoutBlanks) {
  run([] {
    const float k[] = {1, 2, 10, 20, 100, 200};
    const char* want[] = {"3.14", "6.28", "31.4", "62.8", "314", "628"};
    // These products are not exact in float, yet the texts must come out short, as 31.4, without
    // stray digits.
    for (int i = 0; i < 6; ++i) T_A(i + 1) = 3.14f * k[i];
    T_A(7) = 12;
    T_A(8) = 336;
    T_A(9) = -5;
    T_A(80) = 0.5f;
    T_A(0) = 99;  // index 0 of T() and F() has no text
    F_A(1) = 36;
    F_A(40) = -0.25f;
    F_A(0) = 99;
    U_A(0) = 960;
    U_A(20) = 7;
    U_A(21) = 8;  // past the bound of U$()
    V_A(0) = -1;
    V_A(20) = 1e6f;
    format_tables_map_key();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(T_SA(i + 1), want[i]) << k[i];
    EXPECT_EQ(T_SA(7), "12");
    EXPECT_EQ(T_SA(8), "336");
    EXPECT_EQ(T_SA(9), "-5");
    // Entry 10 is not set in this test; a zero still gets the text 0, not an empty one.
    EXPECT_EQ(T_SA(10), "0");
    EXPECT_EQ(T_SA(80), ".5");
    EXPECT_EQ(T_SA(0), "");
    EXPECT_EQ(F_SA(1), "36");
    EXPECT_EQ(F_SA(40), "-.25");
    EXPECT_EQ(F_SA(0), "");
    EXPECT_EQ(U_SA(0), "960");
    EXPECT_EQ(U_SA(20), "7");
    EXPECT_EQ(V_SA(0), "-1");
    EXPECT_EQ(V_SA(20), "1000000");
    // the numbers themselves are left as they were
    EXPECT_EQ(T_A(3), 3.14f * 10);
    EXPECT_EQ(U_A(21), 8);
  });
}

TEST(StripMarkup, RemovesExponentRootFractionAndEqualsMarks) {
  run([] {
    A_S = "ﾀ6/8ﾀ=x^2+!3ﾝ";
    strip_markup();
    // The ! stays in the text; only ﾀ, =, ^ and ﾝ are taken out.
    EXPECT_EQ(A_S, "6/8x2+!3");
  });
}

TEST(AddFractions, CommonDenominatorAndTexts) {
  run([] {
    DSM1 = 1;
    DBM1 = 2;
    DSM2 = -1;
    DBM2 = 3;
    add_fractions();
    // 1/2 and -1/3 meet over 6: the numerators become 3 and -2, and their sum is 1.
    EXPECT_EQ(DB, 6);
    EXPECT_EQ(DS1, 3);
    EXPECT_EQ(DS2, -2);
    EXPECT_EQ(DS4, 1);
    EXPECT_EQ(A1_S, "ﾀ3/6ﾀ");
    EXPECT_EQ(A11_S, "+ﾀ3/6ﾀ");
    EXPECT_EQ(A2_S, "-ﾀ2/6ﾀ");
    EXPECT_EQ(A21_S, "-ﾀ2/6ﾀ");
    EXPECT_EQ(A4_S, "ﾀ1/6ﾀ");
    EXPECT_EQ(A41_S, "+ﾀ1/6ﾀ");
    // A3 puts both numerators over one denominator, while A5 keeps two fractions. B1 to B4 drop
    // the sign, so -2/6 appears there as 2/6.
    EXPECT_EQ(A3_S, "ﾀ3-2/6ﾀ");
    EXPECT_EQ(A5_S, "ﾀ3/6ﾀ-ﾀ2/6ﾀ");
    EXPECT_EQ(B3_S, "ﾀ3/6ﾀ");
    EXPECT_EQ(B4_S, "ﾀ2/6ﾀ");
    EXPECT_EQ(B1_S, "3");
    EXPECT_EQ(B2_S, "2");

    // a sign on a denominator moves to the numerator; a whole number keeps the other's
    // denominator
    DSM1 = 1;
    DBM1 = -4;
    DSM2 = 2;
    DBM2 = 1;
    add_fractions();
    EXPECT_EQ(DB, 4);
    EXPECT_EQ(DS1, -1);
    EXPECT_EQ(DS2, 8);
    EXPECT_EQ(DS4, 7);
    EXPECT_EQ(A3_S, "ﾀ-1+8/4ﾀ");

    // a zero denominator makes no fraction: nothing is added
    DS4 = 123;
    DSM1 = 1;
    DBM1 = 0;
    add_fractions();
    // The previous sum stays in DS4, so it cannot be told from a new result by its value.
    EXPECT_EQ(DS4, 123);
  });
}

TEST(SimplifyRoot, SquareFactorsOutOfTheRoot) {
  struct Case {
    float given, r1a, r1b;
    std::string r1a_s, r1a1_s, rab_s, rabm_s, r1b_s;
  };
  // 72 is 36 * 2, so 6 comes out and 2 stays. rabm_s is empty when nothing comes out, as for 7 and
  // 1. A 1 left under the root drops the ! but keeps the closing ﾝ.
  const Case cases[] = {
      {12, 2, 3, "2", "!3", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
      {72, 6, 2, "6", "!2", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},
      {7, 1, 7, "", "!7", "!7ﾝ", "", "!7ﾝ"},
      {16, 4, 1, "4", "", "4ﾝ", "!16ﾝ=", "ﾝ"},
      {1, 1, 1, "1", "", "1ﾝ", "", "ﾝ"},
  };
  run([&] {
    for (const Case& c : cases) {
      // R1B is both input and result, so it has to be set again before each call.
      R1B = c.given;
      simplify_root();
      EXPECT_EQ(R1A, c.r1a) << c.given;
      EXPECT_EQ(R1B, c.r1b) << c.given;
      EXPECT_EQ(R1A_S, c.r1a_s) << c.given;
      EXPECT_EQ(R1A1_S, c.r1a1_s) << c.given;
      EXPECT_EQ(RAB_S, c.rab_s) << c.given;
      EXPECT_EQ(RABM_S, c.rabm_s) << c.given;
      EXPECT_EQ(R1B_S, c.r1b_s) << c.given;
    }
    // 0 is divided by every square without end: it returns at once.
    R1A = 5;
    R1B = 0;
    simplify_root();
    EXPECT_EQ(R1A, 5);
    EXPECT_EQ(R1B, 0);
  });
}

TEST(SignAndBracketTexts, OneByteNumberTexts) {
  struct Case {
    void (*routine)();
    std::string in, out;
  };
  // clang-format off
  const Case cases[] = {
      {toggle_sign, "-3", "+3"},       {toggle_sign, "+3", "-3"},  {toggle_sign, "3", "-3"},
      {toggle_sign, "", ""},           {drop_plus, "+3", "3"},     {drop_plus, "-3", "-3"},
      {drop_sign, "+3", "3"},          {drop_sign, "-3", "3"},     {drop_sign, "3", "3"},
      {parenthesize_negative, "-3", "(-3)"}, {parenthesize_negative, "2-3", "(2-3)"},
      {parenthesize_negative, "3", "3"}, {strip_brackets_plus, "(+3)+(2)", "32"},
  };
  // clang-format on
  run([&] {
    // The routines rewrite A_S in place. An unsigned number counts as positive for toggle_sign, a
    // minus anywhere brings the brackets, and strip_brackets_plus also removes a plus between
    // terms, so (+3)+(2) runs together as 32.
    for (const Case& c : cases) {
      A_S = c.in;
      c.routine();
      EXPECT_EQ(A_S, c.out) << c.in;
    }
  });
}

TEST(PrimeFactorize, RowsOfPrimesAndExponents) {
  run([] {
    G_A(5, 1) = 77;  // an old row is cleared
    SOSU = -360;
    // 360 = 2^3 * 3^2 * 5 fills three rows, counted by Q. Row 10 takes what is left after the
    // divisions, here 1.
    prime_factorize();
    EXPECT_EQ(SOSU, 360);
    EXPECT_EQ(Q, 3);
    EXPECT_EQ(G_A(1, 1), 2);
    EXPECT_EQ(G_A(1, 2), 3);
    EXPECT_EQ(G_A(2, 1), 3);
    EXPECT_EQ(G_A(2, 2), 2);
    EXPECT_EQ(G_A(3, 1), 5);
    EXPECT_EQ(G_A(3, 2), 1);
    EXPECT_EQ(G_A(5, 1), 0);
    EXPECT_EQ(G_A(10, 1), 1);
    EXPECT_EQ(G_A(10, 2), 1);
    EXPECT_EQ(R_A(10), 29);

    // 29 is never tried: 58 leaves 29 in row 10
    SOSU = 58;
    prime_factorize();
    // Q leaves out the remainder in row 10, so a caller must look there too to have the whole
    // number.
    EXPECT_EQ(Q, 1);
    EXPECT_EQ(G_A(1, 1), 2);
    EXPECT_EQ(G_A(10, 1), 29);

    // 0 would be divided by 2 for ever: it returns at once
    SOSU = 0;
    prime_factorize();
    EXPECT_EQ(Q, 1);
  });
}

TEST(FactorPairs, DivisorsInIncreasingOrder) {
  run([] {
    DY = -12;
    factor_pairs();
    EXPECT_EQ(DY, 12);
    // P counts the divisors and KOSUU the pairs: 1 * 12, 2 * 6 and 3 * 4. X_A rises while Y_A
    // holds the matching cofactor.
    EXPECT_EQ(P, 6);
    EXPECT_EQ(KOSUU, 3);
    const float d[] = {1, 2, 3, 4, 6, 12};
    for (int p = 1; p <= 6; ++p) {
      EXPECT_EQ(X_A(p), d[p - 1]) << p;
      EXPECT_EQ(Y_A(p), 12 / d[p - 1]) << p;
    }
    DY = 9;
    factor_pairs();
    EXPECT_EQ(P, 3);
    // 1.5 goes up to 2, so that 3 * 3 counts as a pair of its own beside 1 * 9.
    EXPECT_EQ(KOSUU, 2);  // half of 3, rounded
    EXPECT_EQ(X_A(3), 9);
    // a number with more divisors than the point table holds fills it and stops
    DY = 720720;
    factor_pairs();
    // A full table ends at 99, far short of the number itself, so a P of 50 does not mean that the
    // list is complete.
    EXPECT_EQ(P, 50);
    EXPECT_EQ(X_A(50), 99);
    // 0 has every number as a divisor: no pairs
    DY = 0;
    factor_pairs();
    // Unlike gcd_lcm with two zeros, this clears its counts, so no pairs from the call before are
    // taken for new ones.
    EXPECT_EQ(P, 0);
    EXPECT_EQ(KOSUU, 0);
  });
}
