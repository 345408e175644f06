// The texts of the hover hints, from the string table, with their live figures put in.
#pragma once

#include <initializer_list>
#include <string>

// The text of a hint from the string table ("" when it is missing), and the same with "{1}",
// "{2}", ... replaced by the figures in order.
std::string hintString(int id);
std::string fillHint(int id, std::initializer_list<std::string> figures);
