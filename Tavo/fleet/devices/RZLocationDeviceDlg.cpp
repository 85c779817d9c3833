#include "Tavo/fleet/devices/RZLocationDeviceDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kDeviceCaptionWidth = 60;
constexpr int kDeviceValueWidth = 200;
constexpr int kDeviceRowHeight = 34;

} // namespace

CRZLocationDeviceDlg::CRZLocationDeviceDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "定位设备信息", kTable, "/api/queryLocationDevice",
                           "/api/insertLocationDevice", "/api/updateLocationDevice");
}

BOOL CRZLocationDeviceDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    const CString id = m_record.GetValue("id");
    if (IsPositiveIntString(id.str())) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id",
                        theSession != nullptr ? theSession->departmentId.str() : std::string());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, 1);
    }
    UpdateButtons();
    return TRUE;
}

void CRZLocationDeviceDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    const int x = (width - 260) / 2;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_location_device");
    CControlItem* form = FindItem(kTable);
    // The fields join the form before the form joins the dialog, which gives each its control id.
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        (void)AddHiddenField(*form, "id", m_record.GetValue("id"), HiddenOnReset::Cleared);
    }
    const struct {
        const char* name;
        int top;
    } fields[] = {{"device_id", 40}, {"remark", 74}};
    for (const auto& field : fields) {
        CControlItem* item = form->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        (void)ApplyColumnDef(item, table, "edit", x, field.top, kDeviceCaptionWidth, kDeviceValueWidth,
                             kDeviceRowHeight, true);
        // A stored device keeps its number, unlocked or not.
        if (!m_editNew && std::string_view(field.name) == "device_id")
            item->fmt |= kFmtReadOnly;
        if (made && !form->AddChild(item))
            delete item;
    }
    FinishFleetRecordForm(*this, form, newForm);
}
