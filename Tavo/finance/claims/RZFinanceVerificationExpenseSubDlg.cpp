// CRZFinanceVerificationExpenseSubDlg: "报销核销", the approved expense claims paid out (written
// off in the write-off form), closed and reopened; a claim opens in the claim editor.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

class CRZFinanceVerificationExpenseSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationExpenseSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Every captioned column of the claims' layout, in its order.
    void BuildListColumns(CControlItem* list) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};

namespace
{

constexpr WriteOffWidth kClaimWoLabel{1, 1, 0, 0};
constexpr WriteOffWidth kClaimWoField{0, 1, 1, 0};
constexpr WriteOffWidth kClaimWoHalfLabel{1, 2, 0, 0};
// Half the field width and 16, the field being 100 at the page's font.
constexpr WriteOffWidth kClaimWoHalfField{0, 1, 0, 66};

constexpr WriteOffBarItem kClaimWoBar[] = {
    {"rz_start_date", WriteOffBarKind::Dates, "报销日期从", kClaimWoLabel, kClaimWoField},
    {"person", WriteOffBarKind::Edit, nullptr, kClaimWoLabel, kClaimWoField},
    {"is_closed", WriteOffBarKind::Combo, nullptr, kClaimWoHalfLabel, kClaimWoHalfField, WriteOffBarOptions::Closed},
};

constexpr ToolButtonDef kClaimWoTools[] = {
    {kCmdWriteOff, "核销", "expense_verification"},
    {kCmdClose, "结清", "expense_close"},
    {kCmdUnclose, "取消结清", "expense_unclose"},
};

constexpr WriteOffPageDef kClaimWoPage = {
    "CRZFinanceVerificationExpenseSubDlg",
    "RZ_EXPENSE",
    "rz_expense_write_off",
    "approve_state",
    nullptr,
    "v",
    "/api/v1/queryExpense",
    nullptr,
    nullptr,
    "/api/v1/closeExpense",
    "/api/v1/uncloseExpense",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "number",
    nullptr,
    0,
    "ui_table_rz_expense",
    "RZ_EXPENSE",
    "报销申请表:",
    "对账日期从:",
    false,
    kClaimWoBar,
    kClaimWoTools,
    {},
    0,
    nullptr,
    WriteOffNames::None,
    "rz_expense",
    true,
};

} // namespace

CRZFinanceVerificationExpenseSubDlg::CRZFinanceVerificationExpenseSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, kClaimWoPage)
{
}

BOOL CRZFinanceVerificationExpenseSubDlg::OnInitDialog()
{
    CRZWriteOffListPage::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZFinanceVerificationExpenseSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(Def().columnSource);
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        if (column != nullptr && !column->displayname.IsEmpty())
            (void)AddTableItem(list, layout, column->name.GetString());
}

int CRZFinanceVerificationExpenseSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    const int result = CRZWriteOffListPage::CollectQueryParams(params);
    // Only approved claims are paid out.
    if (params != nullptr)
        params->SetChildValue("approve_state", "3");
    return result;
}

void CRZFinanceVerificationExpenseSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(m_mainListName);
    ClaimWriteOffCensus census;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) { CountWriteOffClaim(census, record); });
    const CRZTable* current = list != nullptr && GridOfList(list) != nullptr ? GetCurrentRecord(list) : nullptr;
    const ClaimWriteOffButtons buttons = ClaimWriteOffButtonsOf(census, current);
    EnableItemById(kCmdWriteOff, buttons.writeOff ? TRUE : FALSE);
    EnableItemById(kCmdClose, buttons.close ? TRUE : FALSE);
    EnableItemById(kCmdUnclose, buttons.reopen ? TRUE : FALSE);
}

int CRZFinanceVerificationExpenseSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdWriteOff) {
        // Only an approved claim not yet closed is written off: never one twice.
        CControlItem* list = FindItem(m_mainListName);
        const CRZTable* current = list != nullptr && GridOfList(list) != nullptr ? GetCurrentRecord(list) : nullptr;
        if (!ClaimWriteOffButtonsOf(ClaimWriteOffCensus{}, current).writeOff)
            return 1;
    }
    return CRZWriteOffListPage::OnCommandId(code, id);
}

void CRZFinanceVerificationExpenseSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    NewExpense(3);
}

void CRZFinanceVerificationExpenseSubDlg::OnNew(int /*code*/, int /*id*/)
{
    NewExpense(1);
}

void RegisterClaimWriteOffListPage()
{
    RegisterDialogClass<CRZFinanceVerificationExpenseSubDlg>("CRZFinanceVerificationExpenseSubDlg");
}
