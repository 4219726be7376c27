// The actions the junction global-edit window chose for its list rows, by action list code (the texts of
// CommonStrings::GetGlobalEditActionText); the window sets an entry to "Replace With" whenever it adds a row of
// that code.
#pragma once

#include <array>
#include <string>

inline std::array<std::string, 8> JctGlobalEditActions{};
// The list code of the constraint-name rows.
inline constexpr size_t kConstraintListAction = 3;
