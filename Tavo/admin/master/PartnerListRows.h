#pragma once
// What the carrier and supplier lists share: their query bar (name and validity) and the image
// that marks a partner bound to a company of the hosted service in its name cell.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CMyListCtrl;
class CRZTable;

inline constexpr int kBoundPartnerImage = 33;

[[nodiscard]] std::span<const QueryFieldDef> PartnerListBar();
// Marks the row's name cell when its record is bound to a company, and clears it when not.
void MarkBoundPartnerName(CMyListCtrl* grid, int rowId, const CRZTable* record);
