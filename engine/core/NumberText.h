#pragma once
// Numbers as players and logs see them: the shortest digits that read back as the same value, and
// never in exponent form (100000, 0.0001, 2.5).
#include <string>

namespace engine {

std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(long long value);
std::string NumberText(unsigned long long value);

}  // namespace engine
