// CRZFinanceVerificationExpenseSubDlg: "报销核销", the approved expense claims paid out (written
// off in the write-off form), closed and reopened; a claim opens in the claim editor.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

class CRZFinanceVerificationExpenseSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationExpenseSubDlg(CWnd* pParentWnd = nullptr);

    int CollectQueryParams(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};

namespace
{

// The state filter half a field wide and 16 px: 全部 ("2") first and chosen, by code.
constexpr QueryFieldDef kClaimWoFields[] = {
    {.name = "person", .flags = kFmtFramed, .captionFitsText = true},
    {.name = "is_closed",
     .kind = "combo",
     .halfCaption = true,
     .narrow = true,
     .fill = &CMyDialog::FillClosedFilterCombo,
     .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst},
};

constexpr WriteOffBar kClaimWoBar{"报销日期从", kClaimWoFields};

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
    nullptr,
    WriteOffNames::None,
    "rz_expense",
    true,
    false,
    true,
};

} // namespace

CRZFinanceVerificationExpenseSubDlg::CRZFinanceVerificationExpenseSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, kClaimWoPage)
{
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
    (void)ForEachActingRow(*this, list,
                           [&](const CRZTable& record, bool) { CountWriteOffClaim(census, record); });
    const CRZTable* current =
        list != nullptr && GridOfList(list) != nullptr ? GetCurrentRecord(list) : nullptr;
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
        const CRZTable* current =
            list != nullptr && GridOfList(list) != nullptr ? GetCurrentRecord(list) : nullptr;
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

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationExpenseSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 298,
                                       .keys = "expense_w_off",
                                       .title = "报销核销",
                                       .className = "CRZFinanceVerificationExpenseSubDlg",
                                       .tile = {.icon = 480, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZFinanceVerificationExpenseSubDlg>(kRow);
}};
