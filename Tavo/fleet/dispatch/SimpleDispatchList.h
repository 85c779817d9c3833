#pragma once
// What the two simple dispatch pages share: their query bar and list in one row, their command
// buttons, and the opener of the dispatch order form.

#include <cstddef>

class CRZMainClientSubDlg;
struct FleetListButton;

struct SimpleDispatchListShape {
    const char* listName;
    const char* uiTable;
    const char* caption;
    // Bar edits behind the period (none on the vehicle page, which has no period).
    const char* const* edits;
    std::size_t editCount;
    const FleetListButton* buttons;
    std::size_t buttonCount;
    // The dispatch page's period, state and closing filters.
    bool dispatchFilters;
};

void LayoutSimpleDispatchList(CRZMainClientSubDlg& page, const SimpleDispatchListShape& shape);

// Mode 1 an empty form; any other the order of the current row, which must have a positive id
// (else nothing opens). Modal at 800 x 600 fitted.
void OpenSimpleDispatchOrder(CRZMainClientSubDlg& page, int mode);
