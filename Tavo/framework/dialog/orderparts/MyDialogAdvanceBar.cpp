// The vehicle-advance strip of the dispatch and drayage pages and their editors.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

// One read-only amount of the strip, captioned from its column.
CControlItem* MakeAdvanceAmount(CMyDialog& dialog, const char* name, const char* uiTable, int& x, int y,
                                int height, UINT format)
{
    // The caller owns the new item until it hands it to AddChild. x is a reference, so the
    // position ApplyColumnDef returns is where the next amount of the strip starts.
    auto* item = new CControlItem;
    item->name = name;
    x = dialog.ApplyColumnDef(item, theTableContainer.FindUITable(uiTable), "edit", x, y, 70, 70, height,
                              true);
    // Added with |= after ApplyColumnDef, so the format bits set from the column definition stay.
    item->fmt |= format;
    item->namealign = kAlignRight;
    item->valuealign = kAlignLeft;
    item->value_font_weight = 800;
    return item;
}

} // namespace

// Returns the x where the caller can go on placing items; a session without advances gets its x
// back unchanged.
int CMyDialog::AddVehicleAdvanceBar(CControlItem* parent, int x, int y, int height)
{
    if (DialogEnvironment().IsNoAdvanced())
        return x;
    int w = 70;
    int h = 22;
    MeasureButtonText("small_button", "预付记录", w, h, nullptr);
    // Centres the buttons in the row: a height of 30 with buttons 22 high puts them 4 below y.
    const int top = y + (height - h) / 2;
    AddButtonItem("small_button", "预付记录", kCmdVehicleAdvanceRecords, x, top, w, h);
    AddButtonItem("small_button", "添加预付", kCmdAddVehicleAdvance, x + w + 4, top, w, h);
    // Both buttons take the width measured for the first; with w at 70, x moves on by 148.
    x += 2 * w + 8;
    auto* advances = new CControlItem;
    advances->name = "RZ_VEHICLE_ADVANCED";
    advances->type = "table";
    advances->db_type = "table";
    AddItem(advances);
    for (const char* name : {"cash", "oil_card"})
        advances->AddChild(
            MakeAdvanceAmount(*this, name, "ui_table_rz_vehicle_advanced", x, y, height, 0x1200));
    if (m_tableName == "RZ_DRAYAGE_ORDER" && parent) {
        x += 4;
        parent->AddChild(
            MakeAdvanceAmount(*this, "d_damaged_fee", "ui_table_rz_drayage_order", x, y, height, 0x200));
    }
    return x;
}
