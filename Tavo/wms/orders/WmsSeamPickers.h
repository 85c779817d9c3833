#pragma once
// The pickers that the order grids open by class name: the picker runs modally, and on OK the
// records it chose are taken out of it, in its order: the take-down picker's chosen stock lines,
// the putaway's result records, a goods picker's picked goods, any other picker's main record
// container. A picker whose class
// is not registered opens nothing.

#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CMyDialog;
class CRZTable;
struct DialogOpenArgs;

// IDOK with the chosen records (the caller owns them), IDCANCEL, or 0 when no such picker exists.
// prepare, when given, sees the picker after it is made and before it runs.
INT_PTR RunSeamPicker(const char* className, const DialogOpenArgs& args,
                      std::vector<std::unique_ptr<CRZTable>>& chosen,
                      const std::function<void(CMyDialog&)>& prepare = {});
