// Prints the game's --help from its option table, for ./run --help before anything is built.
#include <cstdio>

#include "app/OptionTable.h"

int main() { return std::fputs(wibblo::Usage().c_str(), stdout) < 0; }
