#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/schema/registry/ControlItem.h"

CControlItem* NewFleetRecordForm(const CString& table, const char* alias, const CString& id,
                                 const CString& departmentId)
{
    auto* form = new CControlItem;
    form->name = table;
    form->table_name = table;
    form->alias = alias;
    form->type = "table";
    form->db_type = "table";
    (void)form->AddHiddenId("id", id);
    (void)form->AddHiddenId("department_id", departmentId);
    return form;
}
