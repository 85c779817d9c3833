#pragma once
// The pickers that the order grids open by class name: the picker runs modally, and on OK the
// records it chose are taken out of it, in its order: the take-down picker's chosen stock lines,
// a goods picker's picked goods, any other picker's main record container. A picker whose class
// is not registered opens nothing.

#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CRZTable;
struct DialogOpenArgs;

// IDOK with the chosen records (the caller owns them), IDCANCEL, or 0 when no such picker exists.
INT_PTR RunSeamPicker(const char* className, const DialogOpenArgs& args,
                      std::vector<std::unique_ptr<CRZTable>>& chosen);
