// The designer page's save: the layout as it stands into the template selected in the combo, on
// the server (or, offline, in the local store), and into the layout-in-use copy when the template
// is the one in use.

#include "Tavo/print/FormDesignSubDlg.h"

#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/ItemWindows.h"
#include "Tavo/framework/Permissions.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/Log.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace
{

int MaxTabOrder(const CControlItem* item)
{
    int largest = 0;
    for (const CControlItem* child : item->GetChildren())
        largest = std::max({largest, child->tab_order, MaxTabOrder(child)});
    return largest;
}

} // namespace

void CFormDesignSubDlg::SaveTemplate(const CString& /*name*/)
{
    const CControlItem* combo = FindItem("bill_temp");
    const CRZTable* entry = combo != nullptr ? item_windows::GetSelectedRecord(*combo) : nullptr;
    if (entry == nullptr || !m_root)
        return;
    const CString id = entry->GetValue("id");
    const CString templateName = entry->GetValue("name");
    const CString inUse = entry->GetValue("is_used");
    m_root->tab_order = MaxTabOrder(m_root.get());
    const CString xml = ExportText();
    theLog.Write(3, "%s", xml.GetString());
    const CDialogEnvironment& session = DialogEnvironment();
    const CString department = m_record.GetValue("department_id").IsEmpty()
                                   ? session.GetCurrentDepartmentId()
                                   : m_record.GetValue("department_id");
    if (inUse == "1")
        (void)theLogisticsDB.SetConfigParam(session.GetCompanyId(), department, "xml", m_billType, CString(),
                                            xml, CString(), templateName.GetString());
    if (FindPermission("bill_temp_save") == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("type", m_billType.GetString());
    item->AddChild("name", templateName.GetString());
    item->AddChild("id", id.GetString());
    item->AddChild("department_id", department.GetString());
    item->AddChild("content", xml.GetString());
    if (!SessionIsOffline()) {
        PostSave("/api/saveBillTemp", "SAVE_BILL", &request, 0);
        return;
    }
    // Offline the local store keeps the template under a time id until the next online session.
    item->AddChild("company_id", session.GetCompanyId().GetString());
    item->AddChild("department_id", session.GetCurrentDepartmentId().GetString());
    item->AddChild("is_used", inUse.GetString());
    if (!IsPositiveIntString(id.GetString()))
        item->SetChildValue("id", std::to_string(static_cast<unsigned long>(std::time(nullptr))));
    (void)theLogisticsDB.SavePrintTemplate(item);
    request.AddChild("tag", "SAVE_BILL");
    OnSaveItemsReply(&request);
}
