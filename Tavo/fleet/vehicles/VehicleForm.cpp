#include "Tavo/fleet/vehicles/VehicleForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kVehicleCheckWidth = 60;
constexpr int kVehicleCheckGap = 4;

} // namespace

CControlItem* VehicleFormContainer(CMyDialog& dialog, const char* const* hidden, std::size_t hiddenCount)
{
    CControlItem* form = dialog.FindItem(kVehicleTable);
    if (form == nullptr) {
        form = NewFormItem(kVehicleTable, "table");
        // Added first, so that the fields get their control ids as they join it.
        dialog.AddItem(form);
    }
    for (std::size_t n = 0; n < hiddenCount; ++n) {
        if (form->FindItemSz(hidden[n]) != nullptr)
            continue;
        const char* dbType = std::string_view(hidden[n]) == "service_type" ? "string" : "id";
        (void)AddHiddenField(*form, hidden[n], dialog.m_record.GetValue(hidden[n]), HiddenOnReset::Cleared,
                             dbType);
    }
    return form;
}

int PlaceVehicleFields(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields,
                       const FormGrid& grid)
{
    const UITableDef* table = theTableContainer.FindUITable("ui_table_vehicle");
    int bottom = grid.top;
    int previousRight = grid.left;
    for (const FormField& field : fields) {
        const int y = grid.RowTop(field.at.row);
        const bool check = std::string_view(field.kind) == "checkbox";
        CControlItem* item = form.FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        if (check) {
            // The tick box follows the field before it on its row, with its caption inside.
            const int x = previousRight + kVehicleCheckGap;
            (void)dialog.ApplyColumnDef(item, table, field.kind, x, y, 0, kVehicleCheckWidth, grid.rowHeight,
                                        false);
            item->name_rc.SetRect(x, y, x + kVehicleCheckWidth, y + grid.rowHeight);
        } else {
            const int x = grid.CellLeft(field.at.column);
            const int width = grid.ValueWidth(field.span);
            previousRight = dialog.ApplyColumnDef(item, table, field.kind, x, y, grid.captionWidth, width,
                                                  grid.rowHeight, true);
        }
        item->fmt |= field.fmt;
        if (made && !form.AddChild(item)) {
            delete item;
            continue;
        }
        bottom = y + grid.rowHeight;
    }
    return bottom;
}

void QueryVehiclePart(CMyDialog& dialog, const char* path, const char* queryType, int flags)
{
    const CString id = dialog.m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    if (queryType != nullptr)
        params.AddChild("rz_query_type", queryType);
    params.AddChild("id", id.str());
    params.AddChild("department_id", dialog.m_record.GetValue("department_id").str());
    (void)dialog.SendQuery(path, kVehicleTable, &params, 0, 1, flags);
}
