#pragma once
// What the distribution pages lay out alike: the query bar of acceptance dates, number and
// waybill state (and the branch where asked), and the grid under it.

#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <cstddef>

class CControlItem;
class CRZMainClientSubDlg;

// The query bar and the grid of the page; returns the grid item.
CControlItem* PlaceDistributionPage(CRZMainClientSubDlg& page, const char* list, const char* uiTable,
                                    const char* caption, bool departments);
// The page's buttons in the grid's caption row from 10 px right of the caption start; a button
// without a right is always there. Returns the x after the last one.
int PlaceDistributionToolbar(CRZMainClientSubDlg& page, const CControlItem& list, const ListToolbarButton* buttons,
                             std::size_t count);
