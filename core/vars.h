// The shared program variables and arrays: the only channel between routines. Routines take
// no arguments and return nothing; each states what it reads and leaves changed.
//
// Names: a number keeps its name (X, CCC1), a text ends in _S (AA_S), a number array in _A
// (X_A), a text array in _SA (T_SA).
#pragma once

#include <string>

#include "core/arr.h"

namespace cw {

#define NUM(n) extern float n;
#define TXT(n) extern std::string n;
#include "core/shared_vars.def"
#undef NUM
#undef TXT

// point table, polygon corners, radii and angles, figure and drill values, work points
extern Arr<float> X_A, Y_A, G_A, R_A, H_A, T_A, F_A, U_A, V_A;
// texts of figures, of F(), corner labels, of U() and V()
extern Arr<std::string> T_SA, F_SA, X_SA, U_SA, V_SA;

// Registers a variable that lives for the whole run, so that reset_shared_state() can set it
// back to 0 or empty. Module and lesson variables are defined with CW_NUM / CW_TXT.
struct VarReg {
  explicit VarReg(float* p);
  explicit VarReg(std::string* p);
};
// Every registered number to 0, every text empty, every array back to "not created": the state
// of a program that has just been loaded.
void reset_shared_state();

}  // namespace cw

// Defines a variable of a module or lesson that lives for the whole run and starts at 0 / empty.
// clang-format off
#define CW_NUM(n) \
  float n = 0;    \
  static ::cw::VarReg n##_reg_{&n}
#define CW_TXT(n)  \
  std::string n{}; \
  static ::cw::VarReg n##_reg_{&n}
// clang-format on
