// The designer page's template records: the kind's template list in the combo, selecting one to
// load its layout, 新建, 复制新建, 应用, 停用, 删除 and 应用到其他部门, online through the service and
// offline against the local store.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/print/FormDesignSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/print/BillSubDlg.h"
#include "Tavo/print/SelectDepartmentDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

constexpr int kTemplateListRows = 50;

// Template records hold names in UTF-8 and the combo shows GBK; this and NameToUtf8 are the
// crossing points. Names are compared in UTF-8 only.
CString NameToGbk(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}

CString NameToUtf8(const std::string& gbk)
{
    return CString(platform::GbkToUtf8String(gbk).c_str());
}

// A positive integer id marks a template as stored. AddTemplateEntry sets no id, so a new entry
// fails this test until a save gives it one; the time id of an offline save passes too.
bool IsSavedId(const CString& id)
{
    return IsPositiveIntString(id.str());
}

// Null until the combo's window exists, so callers must be ready to work without it. The cast
// relies on "bill_temp" being a combo box on the page.
CMyComboBox* TemplateCombo(const CMyDialog& page)
{
    const CControlItem* combo = page.FindItem("bill_temp");
    if (combo == nullptr || combo->window == nullptr || combo->window->GetSafeHwnd() == nullptr)
        return nullptr;
    return static_cast<CMyComboBox*>(combo->window);
}

} // namespace

CString CFormDesignSubDlg::PageDepartment() const
{
    const CString own = m_record.GetValue("department_id");
    return own.IsEmpty() ? DialogEnvironment().GetCurrentDepartmentId() : own;
}

CRZTable* CFormDesignSubDlg::SelectedTemplate() const
{
    const CControlItem* combo = FindItem("bill_temp");
    return combo != nullptr ? item_windows::GetSelectedRecord(*combo) : nullptr;
}

void CFormDesignSubDlg::QueryTemplateList()
{
    if (SessionIsOffline()) {
        // Offline the local store answers at once, in the shape of the service's reply.
        CAPPParamItem reply;
        // The local answer is built with the same "items" and "tag" as a service reply, so
        // OnQueryData handles both alike. Offline the list is therefore filled before this method
        // returns, online only when the reply arrives.
        theLogisticsDB.GetPrintTemplate(m_billType, CString(), reply.AddArray("items"));
        reply.AddChild("code", "0");
        reply.AddChild("tag", "bill_temp");
        OnQueryData(&reply);
        return;
    }
    CAPPParamItem params;
    params.AddChild("type", m_billType.str());
    params.AddChild("department_id", PageDepartment().str());
    SendQuery("/api/queryBillTempVersion", "bill_temp", &params, 0, kTemplateListRows, 0);
}

// The tag decides: "bill_temp" is the template list and rebuilds m_templates and the combo. Other
// replies, such as "bill_content", carry a template record whose layout is loaded onto the page.
void CFormDesignSubDlg::OnQueryData(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (GetParamValue(reply, "tag") == "bill_temp") {
        // A template made here and not saved yet is the user's: a list answered after it was
        // made keeps it, chosen as it was with the layout on screen.
        CRZTable* chosen = SelectedTemplate();
        // Moving an entry out leaves a null pointer behind in m_templates, so nothing may walk
        // that list before it is cleared. The records themselves do not move, and chosen stays
        // valid when it points at an unsaved one.
        std::vector<std::unique_ptr<CRZTable>> unsaved;
        for (auto& entry : m_templates) {
            if (!IsSavedId(entry->GetValue("id")))
                unsaved.push_back(std::move(entry));
        }
        // A saved choice is destroyed by the clear below, so the pointer is dropped while its id
        // can still be read. FillTemplateCombo finds that template again by id.
        if (chosen != nullptr && IsSavedId(chosen->GetValue("id")))
            chosen = nullptr;
        // The combo's entries point at the old list until the fill below, which reads only
        // their texts.
        m_templates.clear();
        // A reply without "items" skips the loop, and only the unsaved templates remain.
        for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
            const CAPPParamItem* child = items->children[i].get();
            if (child->name != "item")
                continue;
            auto entry = std::make_unique<CRZTable>();
            entry->LoadFromItem(child);
            m_templates.push_back(std::move(entry));
        }
        for (auto& entry : unsaved)
            m_templates.push_back(std::move(entry));
        // With saved templates 5 and 7 in the reply and an unsaved A, the list becomes 5, 7, A. If
        // A was chosen it is kept without reloading; if 7 was chosen, null is passed and 7 is
        // selected by its id, which loads its layout again.
        FillTemplateCombo(chosen);
        return;
    }
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        if (items->children[i]->name == "item")
            LoadTemplateRecord(items->children[i].get());
    }
}

// Rebuilds the combo and picks one entry, in falling priority: the kept one, the remembered id,
// the remembered name, the one in use, the first. All but the kept one are selected with
// notification, so OnItemChanged loads their layout over the one on screen.
void CFormDesignSubDlg::FillTemplateCombo(const CRZTable* kept)
{
    CMyComboBox* combo = TemplateCombo(*this);
    if (combo == nullptr)
        return;
    CString remembered;
    CString rememberedId;
    // The choice is read from the combo's own text and code, not from its item data, since the
    // records behind the old entries may already be gone. It has to happen before ResetContent.
    if (combo->GetCurSel() >= 0) {
        remembered = NameToUtf8(combo->GetItemText(combo->GetCurSel()));
        rememberedId = combo->GetItemCode(combo->GetCurSel());
    }
    combo->ResetContent();
    int idMatch = -1;
    int nameMatch = -1;
    int inUse = -1;
    int keptAt = -1;
    for (const auto& entry : m_templates) {
        const CString name = entry->GetValue("name");
        const CString id = entry->GetValue("id");
        CString text = NameToGbk(name);
        const bool used = entry->GetValue("is_used") == "1";
        if (used)
            text += "(应用)";
        const int index = combo->AddItem(text, id, nullptr, FALSE);
        // The entry points at a record owned by m_templates. Growth of the vector does not move
        // the record, but erasing it leaves this pointer dangling, so each removal must be
        // followed by a new fill.
        combo->SetItemData(index, entry.get());
        // A saved template stays chosen by its id: its shown text gains or loses the in-use
        // suffix with 应用 and 停用, and a choice that moved to another template would let the
        // next 删除 remove a template the user never chose.
        if (IsSavedId(rememberedId) && id == rememberedId && idMatch < 0)
            idMatch = index;
        // An in-use entry's shown text carries the suffix, so it is never the remembered name.
        if (!remembered.IsEmpty() && name == remembered)
            nameMatch = index;
        if (used)
            inUse = index;
        if (kept != nullptr && entry.get() == kept)
            keptAt = index;
    }
    if (keptAt >= 0)
        combo->SetCurSel(keptAt, FALSE);
    else if (idMatch >= 0)
        combo->SetCurSel(idMatch, TRUE);
    else if (nameMatch >= 0)
        combo->SetCurSel(nameMatch, TRUE);
    else if (inUse >= 0)
        combo->SetCurSel(inUse, TRUE);
    else if (combo->GetCount() > 0)
        combo->SetCurSel(0, TRUE);
    // Needed even though OnItemChanged updates the buttons too: an empty list and a kept entry
    // select nothing with notification.
    UpdateButtons();
}

// Handles the template combo only and leaves every other item to the base page. The layout comes
// from one of three places: the entry itself when unsaved, the service when online, the entry's
// stored content when offline.
void CFormDesignSubDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "bill_temp") {
        CRZManageSubDlg::OnItemChanged(code, id);
        return;
    }
    CRZTable* entry = SelectedTemplate();
    if (entry == nullptr)
        return;
    m_currentTemplateId = entry->GetValue("id");
    if (!IsSavedId(m_currentTemplateId)) {
        // Not saved yet: the entry holds its own layout.
        const std::unique_ptr<CAPPParamItem> record(entry->ToItem(true));
        LoadTemplateRecord(record.get());
    } else if (!SessionIsOffline()) {
        CAPPParamItem params;
        params.AddChild("id", m_currentTemplateId.str());
        params.AddChild("department_id", PageDepartment().str());
        // Only the request is sent here. The layout on screen changes when the "bill_content"
        // reply reaches OnQueryData.
        SendQuery("/api/queryBillTemp", "bill_content", &params, 0, 1, 0);
    } else {
        // This reply carries no tag on purpose of its handling: OnQueryData would take "bill_temp"
        // for a new list, while an untagged reply goes on to load the layout.
        CAPPParamItem reply;
        reply.AddChild("id", m_currentTemplateId.str());
        reply.AddChild("department_id", PageDepartment().str());
        CAPPParamItem* items = reply.AddArray("items");
        std::unique_ptr<CAPPParamItem> copy(entry->ToItem(true));
        // OnQueryData skips children with another name, so without this the layout would not be
        // loaded.
        copy->name = "item";
        // The release hands the copy over to the item list, which owns it from here on.
        items->AppendChild(copy.release());
        OnQueryData(&reply);
    }
    UpdateButtons();
}

void CFormDesignSubDlg::LoadTemplateRecord(const CAPPParamItem* record)
{
    const std::string content = GetParamValue(record, "content");
    CXMLDocument document;
    // Declared outside the branch because LoadLayout still reads it after the parsing.
    CAPPParamItem tree;
    bool parsed = false;
    if (!content.empty() && document.Parse(content.c_str(), static_cast<int>(content.size())) >= 1 &&
        document.root && document.root->tag == "item") {
        XmlToParamItem(document.root.get(), &tree);
        parsed = true;
    }
    // Missing content, text that does not parse and a root other than "item" all pass null, which
    // gives an empty layout instead of leaving the previous template's on screen.
    LoadLayout(parsed ? &tree : nullptr);
    if (m_canvas != nullptr)
        m_canvas->RefreshLayout();
    RefreshCanvasHost();
}

void CFormDesignSubDlg::UpdateButtons()
{
    const CRZTable* entry = SelectedTemplate();
    const bool used = entry != nullptr && entry->GetValue("is_used") == "1";
    const bool saved = entry != nullptr && IsSavedId(entry->GetValue("id"));
    // A template in use must be disabled before it can be deleted. Saved and in use enables only
    // 停用; saved but not in use enables 删除 and 应用; unsaved enables only 删除. With nothing selected
    // 删除 stays enabled, and DeleteTemplate then does nothing.
    EnableItemById(kCmdDelete, !used);
    EnableItemById(kCmdApply, !used && saved);
    EnableItemById(kCmdDisableTemplate, used && saved);
}

CString CFormDesignSubDlg::AskTemplateName(int width, int height)
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "模版名称";
    prompt.m_label = "模版名称";
    // A zero width or height keeps the dialog's own size, as OnCopyNew asks for with 0, 0.
    if (width > 0 && height > 0)
        prompt.SetDialogSize(width, height);
    if (prompt.DoModal() != IDOK || prompt.m_value.empty())
        return {};
    return NameToUtf8(prompt.m_value);
}

// The returned pointer is owned by m_templates and lasts only as long as the entry is in that
// list. The entry gets no id, which is what marks it as unsaved.
CRZTable* CFormDesignSubDlg::AddTemplateEntry(const CString& name)
{
    const CDialogEnvironment& session = DialogEnvironment();
    auto entry = std::make_unique<CRZTable>();
    entry->SetValue("company_id", session.GetCompanyId());
    entry->SetValue("department_id", session.GetCurrentDepartmentId());
    entry->SetValue("type", m_billType);
    entry->SetValue("name", name);
    // The layout is written out at this moment, so a caller that wants another starting layout
    // must change m_root first. Later edits do not reach the entry until it is saved.
    if (m_root)
        entry->SetValue("content", m_root->WriteXml());
    CRZTable* added = entry.get();
    m_templates.push_back(std::move(entry));
    if (CMyComboBox* combo = TemplateCombo(*this)) {
        const int index = combo->AddItemWithData(NameToGbk(name), added, FALSE);
        // Selected without notification: the layout on screen already is the new entry's, and
        // loading it again would be wasted work.
        combo->SetCurSel(index, FALSE);
    }
    m_currentTemplateId.Empty();
    return added;
}

void CFormDesignSubDlg::OnNew(int /*code*/, int /*id*/)
{
    const CString name = AskTemplateName(320, 240);
    if (name.IsEmpty())
        return;
    // Both names are UTF-8, the typed one having been converted by AskTemplateName, so they
    // compare directly.
    const bool taken = std::any_of(m_templates.begin(), m_templates.end(),
                                   [&name](const auto& entry) { return entry->GetValue("name") == name; });
    if (taken) {
        ShowWarning("您新建的模板名字已经存在，请重新输入模板名称！");
        return;
    }
    // The new template starts from an empty layout that keeps the root's own settings.
    if (m_canvas != nullptr)
        m_canvas->SelectItem(nullptr);
    // Canvas, panel and m_currentItem hold plain pointers to items. All three let go before
    // DeleteChildren frees the items they may point at.
    m_panel.ShowElement(nullptr);
    m_currentItem = nullptr;
    if (m_root)
        m_root->DeleteChildren();
    // Comes after the children are deleted, so the content stored in the new entry is the empty
    // layout and not the previous template's.
    AddTemplateEntry(name);
    if (m_canvas != nullptr) {
        m_canvas->SetRoot(m_root.get());
        m_canvas->SelectItem(nullptr);
    }
    // The old nodes and the node map still refer to the deleted items, so they go before the tree
    // is filled from the root again. Only then can FindNode return the new root node.
    DeleteAllNodes();
    FillTree();
    m_panel.SetTemplate(m_root.get());
    if (HTREEITEM rootNode = FindNode(m_root.get()))
        m_tree.SelectItem(rootNode);
    if (m_canvas != nullptr)
        m_canvas->RefreshLayout();
    UpdateButtons();
}

// The copy starts as the layout on screen; only its name is new.
void CFormDesignSubDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    const CString name = AskTemplateName(0, 0);
    if (name.IsEmpty())
        return;
    // Unlike OnNew, the name is not compared with the existing ones, and the layout is left as it
    // is, so the entry takes over what is on screen.
    AddTemplateEntry(name);
    UpdateButtons();
}

// Precondition: a template is selected, since its id is read without a test; every caller checks
// this first. The tag comes back with the reply and tells OnSaveItemsReply which change to carry
// out. An empty department is left out of the request.
void CFormDesignSubDlg::PostTemplateAction(const char* api, const char* tag, const CString& departmentId)
{
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    if (!departmentId.IsEmpty())
        item->AddChild("department_id", departmentId.str());
    item->AddChild("id", SelectedTemplate()->GetValue("id").str());
    PostSave(api, tag, &request, 0);
}

void CFormDesignSubDlg::OnCommand1569(int /*code*/, int /*id*/)
{
    const CRZTable* entry = SelectedTemplate();
    if (entry == nullptr || !IsSavedId(entry->GetValue("id")) || SessionIsOffline())
        return;
    // Nothing is marked as in use yet. The "is_used" flags and the combo's suffix change in
    // OnSaveItemsReply once the service confirms.
    PostTemplateAction("/api/applyBillTemp", "apply_bill_temp", CString());
}

void CFormDesignSubDlg::DisableTemplate()
{
    const CRZTable* entry = SelectedTemplate();
    if (entry == nullptr || !IsSavedId(entry->GetValue("id")) || SessionIsOffline())
        return;
    PostTemplateAction("/api/disableBillTemp", "disable_bill_temp", CString());
}

void CFormDesignSubDlg::DeleteTemplate()
{
    const CRZTable* entry = SelectedTemplate();
    if (entry == nullptr)
        return;
    if (IsSavedId(entry->GetValue("id"))) {
        // A saved template stays in the list until the "delete_bill" reply confirms the deletion,
        // so a refused request leaves the page unchanged.
        if (AskYesNo("    您真的要彻底删除该模版吗? "
                     " 删除后将不能恢复!") == 1)
            PostTemplateAction("/api/deleteBillTemp", "delete_bill", CString());
        return;
    }
    // Never saved: it lives only in this list.
    const CString name = entry->GetValue("name");
    const auto first = std::find_if(m_templates.begin(), m_templates.end(),
                                    [&name](const auto& other) { return other->GetValue("name") == name; });
    if (first == m_templates.end())
        return;
    m_templates.erase(first);
    // The refill replaces the combo entry that pointed at the erased record. With its name gone,
    // the selection falls to the template in use or else the first one, whose layout is then
    // loaded.
    FillTemplateCombo();
}

void CFormDesignSubDlg::OnApplyToDepartment()
{
    CSelectDepartmentDlg picker(this);
    picker.SetDialogSize(400, 300);
    // The department is held to the same test as a template id: it must be a positive integer, so
    // a dialog closed without a real choice sends nothing.
    if (picker.DoModal() != IDOK || !IsSavedId(picker.department_id))
        return;
    const CRZTable* entry = SelectedTemplate();
    if (entry == nullptr || !IsSavedId(entry->GetValue("id")))
        return;
    // OnSaveItemsReply has no branch for this tag, so the reply leaves this page's list and its
    // in-use marks as they are.
    PostTemplateAction("/api/applyBillTempToDP", "APPLY_TO_OTHER", picker.department_id);
}
