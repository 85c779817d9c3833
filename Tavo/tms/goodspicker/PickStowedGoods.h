#pragma once
// Opening the goods picker from a loading document and taking what it loaded.

#include <memory>
#include <optional>
#include <vector>

class CRZTable;
class CRZTableContainer;
struct DialogOpenArgs;

// Runs the goods picker made from args over the opener's loaded records (never offered again;
// they stay the opener's). The records picked, front to back, now the caller's; none when the
// picker could not be made or was not closed with OK.
std::optional<std::vector<std::unique_ptr<CRZTable>>> PickStowedGoods(const DialogOpenArgs& args,
                                                                      CRZTableContainer* loaded);
