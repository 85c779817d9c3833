// The department and warehouse selectors of the dialog base: filling them from the session
// and asking the server to change the working department.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Fills combo boxes with the departments and warehouses held by DialogEnvironment and sends the
// request for another working department. Both fillers go through ComboWindow, which gives null
// for anything but a combo item with a CMyComboBox window, rebuild the entries and end in
// SelectByNumber, so the selection is set without a notification. Names are converted from UTF-8
// to GBK on the way into the box, while ids stay text and serve as entry codes.
CMyComboBox* ComboWindow(CControlItem* item)
{
    if (item == nullptr || item->type != ControlKind::Combo)
        return nullptr;
    return dynamic_cast<CMyComboBox*>(item->window);
}

CString ToGbk(const std::string& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8).c_str());
}

// Selects, without notification, the last entry whose code equals value as a number; the
// first entry when none does.
void SelectByNumber(CMyComboBox& box, const CString& value)
{
    int chosen = 0;
    for (int i = 0; i < box.GetCount(); ++i) {
        const char* code = box.GetItemCode(i);
        if (code != nullptr && CompareDigitStrings(code, value.str()) == 0)
            chosen = i;
    }
    if (box.GetCount() > 0)
        (void)box.SetCurSel(chosen, FALSE);
}

} // namespace

void CMyDialog::FillDepartmentCombo(CControlItem* combo)
{
    CMyComboBox* box = ComboWindow(combo);
    if (box == nullptr)
        return;
    // The choice has to be read before ResetContent drops it. A box with nothing selected, as on a
    // first fill, takes default_value instead.
    const CString current = box->GetCurSel() >= 0 ? combo->GetValue() : combo->default_value;
    box->ResetContent();
    // When both flags are set, the entry with code 0 wins over the blank one. Either stands first
    // in the box and is therefore also what SelectByNumber falls back to when no code matches.
    if ((combo->fmt & kFmtComboSelectFirst) != 0)
        (void)box->AddItem("全部", "0", nullptr, FALSE);
    else if ((combo->fmt & kFmtComboEmptyEntry) != 0)
        (void)box->AddItem("    ", nullptr, nullptr, FALSE);
    const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList();
    if (departments != nullptr) {
        for (const auto& department : departments->children)
            (void)box->AddItem(ToGbk(department->GetChildValue("name")),
                               department->GetChildValue("id").c_str(), nullptr, FALSE);
    }
    SelectByNumber(*box, current);
}

void CMyDialog::FillWarehouseCombo(CControlItem* combo)
{
    CMyComboBox* box = ComboWindow(combo);
    CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList();
    // This test stands before ResetContent, so a missing or empty warehouse list leaves the old
    // entries in the box. FillDepartmentCombo empties its box even without a list.
    if (box == nullptr || warehouses == nullptr || warehouses->children.empty())
        return;
    box->ResetContent();
    // Comparing with the whole pair demands both flags: a combo with kFmtComboSelectFirst alone
    // gets no such entry and goes on to the test for the blank one.
    if ((combo->fmt & (kFmtReadOnly | kFmtComboSelectFirst)) == (kFmtReadOnly | kFmtComboSelectFirst))
        (void)box->AddItem("全部", "", nullptr, FALSE);
    else if ((combo->fmt & kFmtComboEmptyEntry) != 0)
        (void)box->AddItem("", "", nullptr, FALSE);
    for (const auto& warehouse : warehouses->children) {
        const int index = box->AddItem(ToGbk(warehouse->GetChildValue("name")),
                                       warehouse->GetChildValue("id").c_str(), nullptr, FALSE);
        // The entry holds a bare pointer into the environment's warehouse list, which stays the
        // owner, so the pointer is good only as long as that node lives.
        if (index >= 0)
            (void)box->SetItemData(index, warehouse.get());
    }
    // The selection follows the session's current warehouse, not what the box showed before the
    // refill.
    SelectByNumber(*box, DialogEnvironment().GetCurrentWarehouseId());
}

// Only sends the request: the session's department is not changed here, and picking the current
// department again sends nothing.
void CMyDialog::SwitchDepartment(CControlItem* combo)
{
    if (combo == nullptr || !DialogEnvironment().HasSession())
        return;
    const CString picked = combo->GetValue();
    // An empty or blank choice names no department: nothing is asked of the server.
    if (!IsPositiveIntString(picked.str()) ||
        CompareDigitStrings(picked.str(), DialogEnvironment().GetCurrentDepartmentId().str()) == 0)
        return;
    CAPPParamItem params;
    params.AddChild("department_id", picked.str());
    params.AddChild("username", DialogEnvironment().GetLoginName().str());
    APPRequestIdentity request; // answered to the main dialog
    request.apiPath = "/api/switchDepartment";
    request.tag = "switch_department";
    (void)ApiQuery(request, &params, 0, 0);
}
