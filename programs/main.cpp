// main() of a program; PROGRAM names its settings in programs.h.
#include "programs/programs.h"

int main(int argc, char** argv) { return cw::program_main(argc, argv, programs::PROGRAM); }
