// Fractions and number texts: reducing a fraction and writing it in the rich renderer's
// fraction mark-up, the greatest common divisor, the texts of the number arrays, and small
// routines for signs, brackets, roots, prime factors and divisor pairs. Every text built here
// is free of blanks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/number_texts.h"

namespace cw {

CW_NUM(DSM1);
CW_NUM(DBM1);
CW_NUM(DSM2);
CW_NUM(DBM2);
CW_NUM(DS1);
CW_NUM(DS2);
CW_NUM(DS4);
CW_TXT(A11_S);
CW_TXT(A4_S);
CW_TXT(A41_S);
CW_TXT(A5_S);
CW_TXT(B1_S);
CW_TXT(B2_S);
CW_TXT(B3_S);
CW_TXT(B4_S);
CW_NUM(R1A);
CW_NUM(R1B);
CW_TXT(R1A_S);
CW_TXT(R1A1_S);
CW_TXT(RAB_S);
CW_TXT(RABM_S);
CW_TXT(R1B_S);
CW_NUM(SOSU);
CW_NUM(Q);
CW_NUM(P);
CW_NUM(KOSUU);

namespace {

const std::string kBar = "ﾀ";

// The text of a number without blanks (through A$, as every number text of the core).
std::string number_text(float v) {
  A_S = rt_str(v);
  strip_blanks();
  return A_S;
}

std::string fraction_text(const std::string& n, const std::string& d) {
  return kBar + n + "/" + d + kBar;
}

void remove_all(std::string& s, const std::string& t) {
  for (size_t at = s.find(t); at != std::string::npos; at = s.find(t, at)) s.erase(at, t.size());
}

// Whether the whole number d divides the whole number n (both taken as whole numbers, as the
// remainder operator does).
bool divides(double d, double n) {
  d = std::round(d);
  n = std::round(n);
  return d != 0 && std::fmod(n, d) == 0;
}

}  // namespace

float real_mod(float a, float b) {
  // A remainder by 0 is the number itself (no division is made).
  if (b == 0) return a;
  return a - b * rt_int(a / b);
}

void gcd_lcm() {
  // Both 0 (no common divisor) or a number that is not finite: nothing to work out.
  if ((DS == 0 && DB == 0) || !std::isfinite(DS) || !std::isfinite(DB)) return;
  X1 = DS;
  X2 = DB;
  const float product = X1 * X2;
  while (X2 != 0 && std::isfinite(X2)) {
    X1 = real_mod(X1, X2);
    rt_swap(X1, X2);
  }
  X3 = X1;
  X4 = product / X3;
}

void reduce_fraction() {
  const float n = DS, d = DB;
  const bool negative = n * d < 0;
  if (d == 0) {
    // Nothing to reduce, and no fraction to write.
    YAK = 0;
    A1_S.clear();
    A2_S.clear();
    A21_S.clear();
    A3_S.clear();
    A31_S.clear();
    TKAI1_S.clear();
    TKAI2_S.clear();
    return;
  }
  float rn = n, rd = d;
  if (d == 1) {
    YAK = 1;
  } else {
    DS = std::fabs(n);
    DB = std::fabs(d);
    gcd_lcm();
    const float g = X3;
    rn = (negative ? -1.0f : 1.0f) * (std::fabs(n) / g);
    rd = std::fabs(d) / g;
    if (rn == 0 || rd == 1) YAK = 1;
    else if (rd == d && !negative) YAK = 3;
    else YAK = 2;
    DS = rn;
    DB = rd;
  }

  const std::string given = fraction_text(number_text(n), number_text(d));
  const std::string nn = number_text(std::fabs(rn));
  const std::string plus = negative ? "" : "+";
  A1_S = given;
  if (YAK == 3) {
    A2_S = given;
    A21_S = "+" + given;
    A3_S = A2_S;
    A31_S = A21_S;
  } else {
    A2_S = (negative ? "-" : "") + (YAK == 1 ? nn : fraction_text(nn, number_text(rd)));
    A21_S = plus + A2_S;
    A3_S = A1_S + "=" + A2_S;
    A31_S = plus + A1_S + "=" + A21_S;
  }
  A_S = A2_S;
  strip_markup();
  TKAI1_S = A_S;
  A_S = A21_S;
  strip_markup();
  TKAI2_S = A_S;
}

void strip_markup() {
  remove_all(A_S, "^");
  remove_all(A_S, "ﾝ");
  remove_all(A_S, kBar);
  remove_all(A_S, "=");
}

void format_tables_map_key() {
  for (int i = 1; i <= 80; ++i) T_SA(i) = number_text(T_A(i));
  for (int i = 1; i <= 40; ++i) F_SA(i) = number_text(F_A(i));
  for (int i = 0; i <= 20; ++i) U_SA(i) = number_text(U_A(i));
  for (int i = 0; i <= 20; ++i) V_SA(i) = number_text(V_A(i));
}

void add_fractions() {
  // A zero denominator makes no fraction: nothing is added.
  if (DBM1 == 0 || DBM2 == 0) return;
  // A sign on a denominator moves to the numerator (two signs cancel).
  if (DBM1 < 0) {
    DSM1 = -DSM1;
    DBM1 = -DBM1;
  }
  if (DBM2 < 0) {
    DSM2 = -DSM2;
    DBM2 = -DBM2;
  }
  if (DBM1 == 1 && DBM2 == 1) {
    DB = 1;
  } else if (DBM1 == 1) {
    DB = DBM2;
  } else if (DBM2 == 1) {
    DB = DBM1;
  } else {
    DS = std::fabs(DBM1);
    DB = std::fabs(DBM2);
    reduce_fraction();
    DB = X4;
  }
  DS1 = DSM1 * (DB / DBM1);
  DS2 = DSM2 * (DB / DBM2);
  DS4 = DS1 + DS2;

  const std::string m1 = number_text(std::fabs(DS1));
  const std::string m2 = number_text(std::fabs(DS2));
  const std::string m4 = number_text(std::fabs(DS4));
  const std::string db = number_text(DB);
  auto signed_fraction = [&](const std::string& m, float sign_of, std::string& plain,
                             std::string& with_plus) {
    plain = (sign_of < 0 ? "-" : "") + fraction_text(m, db);
    with_plus = (sign_of < 0 ? "" : "+") + plain;
  };
  signed_fraction(m1, DSM1, A1_S, A11_S);
  signed_fraction(m2, DSM2, A2_S, A21_S);
  signed_fraction(m4, DS4, A4_S, A41_S);
  A3_S = kBar + (DSM1 < 0 ? "-" : "") + m1 + (DSM2 < 0 ? "-" : "+") + m2 + "/" + db + kBar;
  A5_S = A1_S + A21_S;
  B3_S = fraction_text(m1, db);
  B4_S = fraction_text(m2, db);
  B1_S = m1;
  B2_S = m2;
}

void simplify_root() {
  // 0 (every square divides it) and numbers that are not finite have no simpler form.
  if (R1B == 0 || !std::isfinite(R1B)) return;
  const float given = R1B;
  R1A = 1;
  for (int i = 2; i <= 200;) {
    if (divides(static_cast<double>(i) * i, R1B)) {
      R1A *= static_cast<float>(i);
      R1B /= static_cast<float>(i * i);
      i = 2;
    } else {
      ++i;
    }
  }
  R1A1_S = R1B == 1 ? "" : "!" + number_text(R1B);
  R1A_S = R1A == 1 ? (R1B == 1 ? "1" : "") : number_text(R1A);
  RAB_S = R1A_S + R1A1_S + "ﾝ";
  RABM_S = R1B == given ? "" : "!" + number_text(given) + "ﾝ=";
  R1B_S = R1A1_S + "ﾝ";
}

void toggle_sign() {
  if (A_S.empty()) return;
  if (A_S[0] == '-') A_S[0] = '+';
  else if (A_S[0] == '+') A_S[0] = '-';
  else A_S = "-" + A_S;
}

void drop_plus() {
  if (!A_S.empty() && A_S[0] == '+') A_S.erase(0, 1);
}

void drop_sign() {
  if (!A_S.empty() && (A_S[0] == '+' || A_S[0] == '-')) A_S.erase(0, 1);
}

void parenthesize_negative() {
  if (A_S.find('-') != std::string::npos) A_S = "(" + A_S + ")";
}

void strip_brackets_plus() {
  remove_all(A_S, "(");
  remove_all(A_S, ")");
  remove_all(A_S, "+");
}

void prime_factorize() {
  // 0 is divided by every prime without end, and a number that is not finite has no factors.
  if (SOSU == 0 || !std::isfinite(SOSU)) return;
  static const float primes[10] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int q = 1; q <= 10; ++q)
    for (int c = 0; c <= 2; ++c) G_A(q, c) = 0;
  for (int k = 1; k <= 10; ++k) R_A(k) = primes[k - 1];
  SOSU = std::fabs(SOSU);
  float rest = SOSU;
  Q = 0;
  for (int k = 1; k <= 9; ++k) {
    const float p = R_A(k);
    if (!divides(p, rest)) continue;
    float e = 0;
    while (divides(p, rest)) {
      rest /= p;
      e += 1;
    }
    Q += 1;
    G_A(Q, 1) = p;
    G_A(Q, 2) = e;
  }
  G_A(10, 1) = rest;
  G_A(10, 2) = 1;
}

void factor_pairs() {
  DY = std::fabs(DY);
  P = 0;
  KOSUU = 0;
  // 0 has every number as a divisor: there are no pairs to list.
  if (DY == 0 || !std::isfinite(DY)) return;
  const double n = std::round(static_cast<double>(DY));
  // The divisors in increasing order: those up to the square root, then their partners.
  std::vector<double> low, high;
  for (double d = 1; d * d <= n; ++d) {
    if (std::fmod(n, d) != 0) continue;
    low.push_back(d);
    if (d * d != n) high.push_back(n / d);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  const int kMaxPairs = 50;  // the size of the point table
  for (double d : low) {
    if (P >= kMaxPairs) break;
    P += 1;
    X_A(P) = static_cast<float>(d);
    Y_A(P) = DY / static_cast<float>(d);
  }
  KOSUU = std::round(P / 2);
}

}  // namespace cw
