/*
 * Defines the shared variables and arrays. Their constructors enter each address in one registry,
 * which reset_shared_state() walks to clear them all.
 */
#include "core/vars.h"

#include <vector>

namespace cw {

namespace {
struct Registry {
  std::vector<float*> nums;
  std::vector<std::string*> texts;
  std::vector<ArrBase*> arrays;
};
Registry& registry() {
  // Built on first use, so registering works whichever source file's static variables are
  // initialised first.
  static Registry r;
  return r;
}
}  // namespace

VarReg::VarReg(float* p) { registry().nums.push_back(p); }
VarReg::VarReg(std::string* p) { registry().texts.push_back(p); }
ArrBase::ArrBase() { registry().arrays.push_back(this); }

void reset_shared_state() {
  for (float* p : registry().nums) *p = 0;
  for (std::string* p : registry().texts) p->clear();
  for (ArrBase* a : registry().arrays) a->reset();
}

#define NUM(n) CW_NUM(n);
#define TXT(n) CW_TXT(n);
#include "core/shared_vars.def"
#undef NUM
#undef TXT

Arr<float> X_A, Y_A, G_A, R_A, H_A, T_A, F_A, U_A, V_A;
Arr<std::string> T_SA, F_SA, X_SA, U_SA, V_SA;

}  // namespace cw
