/*
 * Adds the lead columns in the order of kTOrderCargoLead, reading the company's option once per
 * call; with it on, the names that ColumnsInPlaceOf returns for a column are added in its place.
 */
#include "Tavo/tms/torders/TOrderCargoColumns.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

bool TOrderCargoByPlaces()
{
    return DialogEnvironment().GetWmsGridOptions().tOrderPlaces;
}

void AddTOrderCargoLeadColumns(CMyDialog& dialog, CControlItem* list, const UITableDef* layout)
{
    const bool places = TOrderCargoByPlaces();
    // Bound by reference, so the one-element span points into the constant array itself.
    for (const char* const& column : kTOrderCargoLead)
        for (const char* name : places ? ColumnsInPlaceOf(column) : std::span(&column, 1))
            (void)dialog.AddTableItem(list, layout, name);
}
