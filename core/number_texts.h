// Variables of the fraction and number-text routines that no other core routine uses: the
// inputs and results of add_fractions, simplify_root, prime_factorize and factor_pairs.
#pragma once

#include <string>

namespace cw {

// add_fractions: the two fractions given, their numerators over the common denominator DB
// and their sum, and the texts of them
extern float DSM1, DBM1, DSM2, DBM2, DS1, DS2, DS4;
extern std::string A11_S, A4_S, A41_S, A5_S, B1_S, B2_S, B3_S, B4_S;
// simplify_root: R1A times the root of R1B, and its texts
extern float R1A, R1B;
extern std::string R1A_S, R1A1_S, RAB_S, RABM_S, R1B_S;
// prime_factorize: the number and the count of rows of G() filled
extern float SOSU, Q;
// factor_pairs: the count of divisor pairs and half of it
extern float P, KOSUU;

}  // namespace cw
