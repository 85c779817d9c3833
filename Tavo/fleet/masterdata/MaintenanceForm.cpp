/*
 * Builds the item tree of a maintenance editor: AddMaintenanceForm makes the container and gives
 * it to the dialog, and the other two functions add hidden or visible fields to that container.
 */
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <string_view>

namespace
{

constexpr int kMaintenanceCaptionWidth = 80;

} // namespace

CControlItem* AddMaintenanceForm(CMyDialog& dialog, const char* tableName)
{
    auto* form = NewFormItem(tableName, "table");
    UseFleetFormFaces(*form);
    // Added first, so that the fields get their control ids as they join it.
    dialog.AddItem(form);
    return form;
}

void AddMaintenanceHidden(CControlItem& form, const char* name, const char* kind)
{
    // The department must outlast a form reset, so it is added with KeepsValue; other hidden
    // fields start empty and are cleared. The comparison is by text, not by pointer.
    if (std::string_view(name) == "department_id")
        (void)AddHiddenField(form, name, DialogEnvironment().GetCurrentDepartmentId(),
                             HiddenOnReset::KeepsValue, kind);
    else
        (void)AddHiddenField(form, name, CString(), HiddenOnReset::Cleared, kind);
}

CControlItem* AddMaintenanceField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                  const char* name, const char* kind, int x, int y, int valueWidth,
                                  int height)
{
    auto* item = new CControlItem;
    item->name = name;
    (void)dialog.ApplyColumnDef(item, table, kind, x, y, kMaintenanceCaptionWidth, valueWidth, height, true);
    // A refused item is still owned here and must be deleted, so callers have to check for null
    // before adjusting the field.
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}
