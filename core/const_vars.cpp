#include "core/const_vars.h"

std::string ConstVars::NumberedKey(const char* prefix, int number) { return std::string(prefix) + std::to_string(number); }
