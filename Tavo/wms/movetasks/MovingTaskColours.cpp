/*
 * Looks up a background for the record's "moving_status" and hands it to the shared task row
 * painter, together with that column's name.
 */
#include "Tavo/wms/movetasks/MovingTaskColours.h"

#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/tasks/TaskRowPainter.h"

#include <iterator>

namespace
{

// Pairs a state code with a shared row colour: "DN" gets the arrived background.
constexpr TaskStateColour kMovingColours[] = {
    {"PK", kRowWorkingColors.background},
    {"WT", kRowWaitingColors.background},
    {"CS", kRowServedColors.background},
    {"DN", kRowArrivedColors.background},
};

} // namespace

void PaintMovingTaskRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    // A row without a record keeps its present colours.
    if (record == nullptr)
        return;
    const CString state = record->GetValue("moving_status");
    PaintTaskRow(grid, rowId,
                 TaskStateBackground(state.str().c_str(), kMovingColours, std::size(kMovingColours)),
                 "moving_status");
}
