#include "Tavo/finance/partners/RZFinancePartnerStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementFormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

CRZFinancePartnerStatementDlg::CRZFinancePartnerStatementDlg(CWnd* parent, const StatementEditorType& type)
    : CRZFinanceFamilyStatementDlg(parent, type)
{
}

void CRZFinancePartnerStatementDlg::DeleteRecord(int code, int id)
{
    // Lines still arriving would be saved without the rest once one is taken away.
    if (!AreLinesComplete() || IsSaveInFlight() || IsInsertUnknown())
        return;
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    const size_t before = lines != nullptr ? lines->Records().size() : 0;
    CRZFinanceFamilyStatementDlg::DeleteRecord(code, id);
    lines = FindTableContainer(m_itemTable);
    const size_t after = lines != nullptr ? lines->Records().size() : 0;
    if (after >= before)
        return;
    // A line that was never saved went at once: the header follows and the change is unsaved.
    if (CControlItem* list = FindItem(m_itemTable))
        list->SetModified(TRUE);
    ComputeTotals();
    UpdateButtons();
}

void CRZFinancePartnerStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZFinanceFamilyStatementDlg::OnSaveFinished(code, tag, api);
    // An invalidated statement is shown as the service now keeps it, its commands with it.
    if (code == 0 && api != nullptr && !m_apiPaths[kPathInvalidate].IsEmpty() &&
        m_apiPaths[kPathInvalidate] == api)
        ReloadRecord("");
}

void CRZFinancePartnerStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    const bool ofStatement = eventName == m_type.statementEvent;
    const bool ofDocument = eventName == m_type.documentEvent;
    if (row == nullptr || (!ofStatement && !ofDocument))
        return;
    if (ofStatement && ofDocument) {
        CRZFinanceFamilyStatementDlg::RefreshEventRow(eventName, row);
        return;
    }
    const std::string statementId = m_record.GetValue("id").str();
    const std::string eventId = GetParamValue(row, "id");
    const bool own = CompareDigitStrings(statementId, eventId) == 0;
    if (ofStatement) {
        if (own)
            CRZFinanceFamilyStatementDlg::RefreshEventRow(eventName, row);
        return;
    }
    if (!own) {
        CRZFinanceFamilyStatementDlg::RefreshEventRow(eventName, row);
        return;
    }
    // A document whose id happens to equal the statement's: only a line of it counts, and the
    // base takes the event for the statement's own, so it is handed over with a key that cannot
    // match the statement id (leading zeros compare equal as numbers, never as text here).
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    for (const CRZTable* line : lines->Records()) {
        if (CompareDigitStrings(line->GetValue(m_type.sourceKey).str(), eventId) != 0)
            continue;
        if (HasUnsavedInput()) {
            CRZFinanceFamilyStatementDlg::RefreshEventRow(eventName, row);
            return;
        }
        ReloadRecord("all");
        PostMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
        return;
    }
}

void CRZFinancePartnerStatementDlg::KeepOneBranchInForm(CControlItem& form)
{
    CControlItem* department = form.FindItemSz("department_id");
    if (department == nullptr || IsPositiveIntString(department->value.str()) || theSession == nullptr)
        return;
    CString one = theSession->workingDepartmentId;
    if (!IsPositiveIntString(one.str()))
        one = theSession->departmentId;
    department->value = one;
}

int CRZFinancePartnerStatementDlg::AddPartnerSettlementRow(int rowTop)
{
    const int left = m_buttonMargin[0];
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, rowTop + 34, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr)
        AddItem(NewSettlementFilter(left, rowTop + 38));
    return left + 70 + 3 * 60;
}

CString CRZFinancePartnerStatementDlg::PartyTitleOr(const char* partyField) const
{
    const CControlItem* custom = FindItem("title_use_custom");
    const CControlItem* party = FindItemIn(m_tableName, partyField);
    if (custom != nullptr && custom->GetValue() == "1" && party != nullptr) {
        // The name the combo shows; its stored value (UTF-8) before the entries have come.
        const CString shown = party->GetText();
        return !shown.IsEmpty() ? shown : CString(platform::Utf8ToGbkString(party->GetValue().str()).c_str());
    }
    return CRZFinanceFamilyStatementDlg::PrintTitleHead();
}

CControlItem* CRZFinancePartnerStatementDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    CControlItem* root = CRZFinanceFamilyStatementDlg::BuildPrintLayout(printType, landscape);
    if (root == nullptr)
        return nullptr;
    for (CControlItem* child : root->GetChildren()) {
        if (child->type == ControlKind::List) {
            child->name = PrintListName();
            child->displayname = PrintListCaption();
        }
    }
    return root;
}
