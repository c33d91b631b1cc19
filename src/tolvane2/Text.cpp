#include "tolvane2/Text.h"

namespace tolvane2 {

std::string toText(const std::string& s) { return s; }
std::string toText(std::string_view s) { return std::string(s); }
std::string toText(const char* s) { return s ? std::string(s) : std::string("null"); }
std::string toText(bool b) { return b ? "true" : "false"; }
std::string toText(char c) { return std::string(1, c); }

}  // namespace tolvane2
