#include "Tavo/pss/common/PssOrderEditor.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>

void SetUpPssOrderEditor(CRZBaseDlg& editor, const PssOrderEditorTable& table)
{
    editor.m_captionText = table.caption;
    editor.m_tableName = table.table;
    editor.m_mainListName = table.goodsList;
    editor.m_printType = table.printType;
    editor.m_stateField = "pss_state";
    editor.m_apiPaths[kPathMainQuery] = table.queryPath;
    editor.m_apiPaths[kPathInsert] = table.insertPath;
    editor.m_apiPaths[kPathUpdate] = table.updatePath;
    editor.m_apiPaths[kPathDelete] = table.deleteLinesPath;
    editor.m_buttonMargin[0] = 10;
    editor.m_buttonMargin[1] = 8;
    editor.m_buttonMargin[3] = 50;
    editor.m_verifiedStampX = 120;
    editor.m_verifiedStampY = 8;
    editor.m_reconciledStampX = 188;
    editor.m_reconciledStampY = 8;
    editor.m_closedStampX = 256;
    editor.m_closedStampY = 8;
}

CString PssOrderNowText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}

void ApplyPssNewOrderDefaults(CRZBaseDlg& editor, const char* timeField, const char* typeField)
{
    CRZTable& record = editor.m_record;
    const CString now = PssOrderNowText();
    record.SetValue("making_time", now);
    record.SetValue(timeField, now);
    const CDialogEnvironment& session = DialogEnvironment();
    const CString warehouseId = session.GetCurrentWarehouseId();
    record.SetValue("warehouse_id", warehouseId);
    record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    if (theSession != nullptr) {
        if (const CAPPParamItem* warehouse = theSession->FindWarehouse(warehouseId))
            record.SetValue("warehouse_name", warehouse->GetChildValue("name").c_str());
    }
    record.SetValue("pss_state", "1");
    record.SetValue(typeField, "1");
    record.SetValue("op", session.GetLoginName());
    // Record values are UTF-8: the employee's name as the service gave it, else the typed login.
    if (theSession != nullptr)
        record.SetValue("op_name",
                        theSession->employeeName.IsEmpty()
                            ? CString(platform::GbkToUtf8String(theSession->userName.str()).c_str())
                            : theSession->employeeName);
}

void PreparePssOrderStamps(CRZBaseDlg& editor)
{
    editor.m_verifiedStampOn = 1;
    editor.m_reconciledStampOn = 1;
    editor.m_closedStampOn = 1;
}

void StartPssOrderEditor(CRZBaseDlg& editor, const char* employeeTag)
{
    CControlItem* form = editor.FindItem(editor.m_tableName);
    if (!editor.m_editNew && IsPositiveIntString(editor.m_record.GetValue("id").str())) {
        editor.ReloadRecord("all");
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
    } else {
        editor.ShowRecordInForm();
        const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";
        if (drivers)
            editor.QueryVehicleDrivers(CString(), "driver_name");
        else
            editor.QueryVehicles("vehicle_number", CString(), CString(), CString());
    }
    editor.QueryEmployeesByPosition(CString(), employeeTag, false);
}

CControlItem* AddPssHiddenField(CControlItem& form, const char* name)
{
    auto* hidden = new CControlItem;
    hidden->name = name;
    hidden->type = "id";
    hidden->db_type = "id";
    if (!form.AddChild(hidden)) {
        delete hidden;
        return nullptr;
    }
    return hidden;
}
