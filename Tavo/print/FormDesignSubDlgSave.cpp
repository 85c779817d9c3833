// The designer page's save: the layout as it stands into the template selected in the combo, on
// the server (or, offline, in the local store), and into the layout-in-use copy when the template
// is the one in use.

#include "Tavo/print/FormDesignSubDlg.h"

#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <ctime>
#include <random>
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

// The main dialog downloads the changed record into the local store.
void AskMainDialogForTemplate(const std::string& departmentId, const std::string& id)
{
    if (theMainDlg != nullptr)
        theMainDlg->RefreshPrintTemplate(departmentId.c_str(), id.c_str());
}

} // namespace

CString CFormDesignSubDlg::LayoutTextForSave()
{
    m_root->tab_order = MaxTabOrder(m_root.get());
    const CString xml = ExportText();
    theLog.Write(kLogInfo, "%s", xml.GetString());
    return xml;
}

void CFormDesignSubDlg::WriteLayoutInUse(const CString& templateName, const CString& xml)
{
    // A new version on every write tells the print dialogs that the copy changed.
    static std::minstd_rand versions(static_cast<unsigned>(std::time(nullptr)));
    const CString version(std::to_string(versions() % 32768).c_str());
    (void)theLogisticsDB.SetConfigParam(DialogEnvironment().GetCompanyId(), PageDepartment(), "xml",
                                        m_billType, CString(), xml, version, templateName.GetString());
}

void CFormDesignSubDlg::SaveTemplate(const CString& /*name*/)
{
    CRZTable* entry = SelectedTemplate();
    if (entry == nullptr || !m_root)
        return;
    const CString id = entry->GetValue("id");
    const CString templateName = entry->GetValue("name");
    const CString inUse = entry->GetValue("is_used");
    const CString xml = LayoutTextForSave();
    if (inUse == "1")
        WriteLayoutInUse(templateName, xml);
    if (FindPermission("bill_temp_save") == nullptr)
        return;
    const CString department = PageDepartment();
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
    const CDialogEnvironment& session = DialogEnvironment();
    item->AddChild("company_id", session.GetCompanyId().GetString());
    item->AddChild("department_id", session.GetCurrentDepartmentId().GetString());
    item->AddChild("is_used", inUse.GetString());
    if (!IsPositiveIntString(id.GetString()))
        item->SetChildValue("id", std::to_string(static_cast<unsigned long>(std::time(nullptr))));
    (void)theLogisticsDB.SavePrintTemplate(item);
    request.AddChild("tag", "SAVE_BILL");
    OnSaveItemsReply(&request);
}

// The service's answers to the page's changes. Only "item" children count, each one template;
// the main dialog is asked to download every changed record, so the local table follows.
void CFormDesignSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    const CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (items == nullptr)
        return;
    const auto entryWithId = [this](const std::string& id) -> CRZTable* {
        for (const auto& entry : m_templates) {
            if (entry->GetValue("id").str() == id)
                return entry.get();
        }
        return nullptr;
    };
    bool changed = false;
    for (const auto& child : items->children) {
        if (child->name != "item")
            continue;
        const std::string id = child->GetChildValue("id");
        const std::string name = child->GetChildValue("name");
        const std::string used = child->GetChildValue("is_used");
        const bool saved = IsPositiveIntString(id);
        if (tag == "SAVE_BILL") {
            if (saved)
                AskMainDialogForTemplate(child->GetChildValue("department_id"), id);
            // Every entry of that name takes the id (a copy may share a name). The entries
            // also keep the layout just saved: offline, selecting the entry again loads it from
            // there, and a stale copy would bring back the layout before the edits.
            const CAPPParamItem* content = child->FindChild("content");
            for (const auto& entry : m_templates) {
                if (entry->GetValue("name").str() != name)
                    continue;
                entry->SetValue("id", id.c_str());
                if (content != nullptr)
                    entry->SetValue("content", content->value.c_str());
            }
            if (used == "1" && m_root)
                WriteLayoutInUse(name.c_str(), LayoutTextForSave());
            changed = true;
        } else if (!saved) {
            continue;
        } else if (tag == "apply_bill_temp") {
            AskMainDialogForTemplate(child->GetChildValue("department_id"), id);
            if (used == "1") {
                theLogisticsDB.ResetOtherTemplatesUsed(m_billType, id.c_str());
                for (const auto& entry : m_templates)
                    entry->SetValue("is_used", entry->GetValue("id").str() == id ? "1" : "0");
                if (m_root)
                    WriteLayoutInUse(name.c_str(), LayoutTextForSave());
            }
            changed = true;
        } else if (tag == "disable_bill_temp") {
            AskMainDialogForTemplate(child->GetChildValue("department_id"), id);
            if (used == "0") {
                if (CRZTable* entry = entryWithId(id))
                    entry->SetValue("is_used", "0");
                if (m_root)
                    WriteLayoutInUse(name.c_str(), LayoutTextForSave());
            }
            changed = true;
        } else if (tag == "delete_bill") {
            theLogisticsDB.DeletePrintTemplate(id.c_str());
            const auto first = std::find_if(m_templates.begin(), m_templates.end(), [&id](const auto& entry) {
                return entry->GetValue("id").str() == id;
            });
            if (first != m_templates.end())
                m_templates.erase(first);
            changed = true;
        }
    }
    if (changed)
        FillTemplateCombo();
}
