/*
 * Runs one page class in three variants: distribution income, distribution payments and
 * collections. MakeForOpener picks the variant before the window exists, and the query words, bar
 * fields, tools and grid columns all follow from it, so the flags must be set before OnInitDialog.
 * Deleting has its own rule, DeletableRows, which both the button state and the delete command
 * use. The row menu is the base's write-off menu without the commands that nothing serves.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstring>

namespace
{

// The variants, as bits of the column steps.
constexpr unsigned kIncome = 1;
constexpr unsigned kPayment = 2;
constexpr unsigned kCollection = 4;

// A step's names live in an array that lasts as long as the table, because the table is
// initialised in place. Assigning a new braced list to a step later would leave it pointing at a
// dead array.
struct DistributionColumnStep {
    unsigned pages;
    std::initializer_list<const char*> columns;
};

// The order of the steps is the order in which the columns are added. A group of columns shared by
// fewer variants therefore gets a step of its own at its place instead of being moved to the end.
const DistributionColumnStep kDistributionColumnSteps[] = {
    {kIncome | kPayment | kCollection, {"accept_date", "number", "statement_number"}},
    {kCollection, {"d_driver_name", "d_vehicle_number", "carrier_name"}},
    {kIncome | kPayment, {"dispatch_station_name", "dest_station_name"}},
    {kIncome | kPayment | kCollection,
     {"consignor_name", "goods_name", "piece", "package_name", "weight", "volume"}},
    {kCollection, {"collect"}},
    {kIncome | kPayment, {"is_reconciled", "r_total_fee"}},
    {kIncome, {"c_total_fee", "v_c_total_fee", "is_c_closed", "c_closed_remark"}},
    {kPayment, {"o_total_fee", "v_o_total_fee", "is_o_closed", "o_closed_remark"}},
    {kIncome, {"o_collect", "v_o_collect", "is_o_collect_closed", "o_collect_closed_remark"}},
    {kIncome | kPayment | kCollection,
     {"c_collect", "v_c_collect", "is_c_collect_closed", "c_collect_closed_remark"}},
    {kIncome,
     {"o_collection_fee", "v_o_collection_fee", "is_o_collection_fee_closed",
      "o_collection_fee_closed_remark"}},
    {kIncome | kPayment | kCollection,
     {"c_collection_fee", "v_c_collection_fee", "is_c_collection_fee_closed",
      "c_collection_fee_closed_remark"}},
    {kIncome, {"o_damaged_fee", "v_o_damaged_fee", "is_o_damaged_fee_closed", "o_damaged_fee_closed_remark"}},
    {kPayment,
     {"c_damaged_fee", "v_c_damaged_fee", "is_c_damaged_fee_closed", "c_damaged_fee_closed_remark"}},
    {kIncome | kPayment,
     {"r_increase_fee", "v_r_increase_fee", "r_decrease_fee", "v_r_decrease_fee", "r_delivery_fee",
      "r_transit_fee", "r_freight", "r_forklift_fee", "r_loading_fee", "r_warehouse_in_fee", "r_other_fee",
      "is_verified", "verifier", "verified_date", "is_s_verified", "s_verifier", "s_verified_date"}},
    {kIncome | kPayment | kCollection,
     {"consignee_contact", "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone",
      "consignor_address", "remark"}},
};

// 增款 and 减款: shown by the menu resource, served by no command.
constexpr UINT kDistributionDeadItems[] = {
    kCmdMenuRowWriteOffDistributionIncrease, kCmdMenuSettleDistributionIncrease,
    kCmdMenuUnsettleDistributionIncrease,    kCmdMenuRowWriteOffDistributionDecrease,
    kCmdMenuSettleDistributionDecrease,      kCmdMenuUnsettleDistributionDecrease};

constexpr const char* kDistributionNoUndo = " 删除后将不能恢复!";

} // namespace

CRZFinanceVerificationDistributionSubDlg::CRZFinanceVerificationDistributionSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationDistributionSubDlg"))
{
    // Any fee may go, not only invalidated ones; which ones is the page's own rule.
    m_deleteInvalidOnly = false;
}

std::unique_ptr<CMyDialog> CRZFinanceVerificationDistributionSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZFinanceVerificationDistributionSubDlg>(args.owner);
    // Income can be chosen in two ways: by the page row's "direction" setting, which is "1" for
    // page 267, or by the opener's dcMode. Page 264 passes "0" and stays on payments unless dcMode
    // is set.
    if (args.GetField("direction") == "1" || args.dcMode != 0)
        page->m_dcMode = 1;
    // The collections have a grid of their own.
    if (args.mode == 1 && args.dcMode != 0) {
        // The flag and the list name change together, since the collections' columns belong in
        // that other list.
        page->dc_embedded = 1;
        page->m_mainListName = kCollectListName;
    }
    return page;
}

BOOL CRZFinanceVerificationDistributionSubDlg::OnInitDialog()
{
    // The flags are set before the window exists; the words follow them once.
    m_queryType += m_dcMode != 0 ? "|in" : "|out";
    // The words are added before the base starts, so whatever it reads from m_queryType already
    // includes them. A collection page made by MakeForOpener also has m_dcMode set and so ends in
    // "|in|collect".
    if (CollectMode())
        m_queryType += "|collect";
    CRZWriteOffListPage::OnInitDialog();
    // WantsBarItem turns this field down for collections, so the lookup may find nothing, and then
    // there is no combo to fill.
    if (CControlItem* station = FindItemIn(m_queryContainerName, "dest_station_id"))
        FillDepartmentCombo(station);
    return TRUE;
}

bool CRZFinanceVerificationDistributionSubDlg::WantsBarItem(const QueryFieldDef& field) const
{
    // The collections are asked for by date and consignor alone.
    return !CollectMode() || std::strcmp(field.name, "consignor_name") == 0;
}

bool CRZFinanceVerificationDistributionSubDlg::WantsTool(const ToolButtonDef& tool) const
{
    // Collections can only be looked at here: write-off, close, their reversals and delete are all
    // withheld. Delete is offered on the payment variant alone, where m_dcMode is 0. Tools not
    // named here are left in place.
    switch (tool.id) {
    case kCmdVerify:
    case kCmdUnverify:
    case kCmdSettle:
    case kCmdUnsettle:
        return !CollectMode();
    case kCmdDelete:
        return !CollectMode() && m_dcMode == 0;
    default:
        return true;
    }
}

void CRZFinanceVerificationDistributionSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(Def().columnSource);
    if (list == nullptr || layout == nullptr)
        return;
    // Collections are tested first because such a page also has m_dcMode set and would otherwise
    // get the income columns. Exactly one bit results.
    const unsigned page = CollectMode() ? kCollection : m_dcMode != 0 ? kIncome : kPayment;
    for (const DistributionColumnStep& step : kDistributionColumnSteps) {
        // For income, 1 & (1 | 2) is 1 and the step is taken; for collections, 4 & (1 | 2) is 0
        // and it is skipped.
        if ((step.pages & page) == 0)
            continue;
        // The result is dropped, so a column that cannot be added does not stop the ones after it.
        for (const char* column : step.columns)
            (void)AddTableItem(list, layout, column);
    }
}

std::vector<const CRZTable*> CRZFinanceVerificationDistributionSubDlg::DeletableRows() const
{
    std::vector<const CRZTable*> rows;
    // The cast is needed because the getter is not const; this method only reads from the grid.
    CMyListCtrl* grid = const_cast<CRZFinanceVerificationDistributionSubDlg*>(this)->GetMainListControl();
    if (grid == nullptr)
        return rows;
    // A fee may go if it is neither written off nor closed and its id is a positive whole number.
    // Empty flags count as not set. The rows collected are pointers to the grid's records, not
    // copies.
    auto take = [&rows](const CRZTable* record) {
        if (record != nullptr && record->GetValue("is_verified") != "1" &&
            record->GetValue("is_closed") != "1" && IsPositiveIntString(record->GetValue("id").str()))
            rows.push_back(record);
    };
    // The current row counts only when nothing is checked. With three rows checked, one of them
    // written off, two are returned; if all the checked rows fail the rule the result is empty,
    // and the current row does not step in.
    if (grid->GetCheckedCount() == 0) {
        if (const int rowId = grid->GetSelectedItem(); rowId != 0)
            take(grid->GetItemData(rowId));
        return rows;
    }
    // The loop runs over positions, but checks and records are asked for by row id, so each
    // position is translated first.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0))
            take(grid->GetItemData(rowId));
    }
    return rows;
}

void CRZFinanceVerificationDistributionSubDlg::UpdateButtons()
{
    CRZWriteOffListPage::UpdateButtons();
    // This comes after the base's update so that the page's own rule has the last word on 删除.
    // DeleteFees asks the same function, so button and command agree.
    EnableItemById(kCmdDelete, DeletableRows().empty() ? FALSE : TRUE);
}

int CRZFinanceVerificationDistributionSubDlg::OnCommandId(int code, int id)
{
    // 删除 hidden from the user is refused by the write-off page.
    if (id == kCmdDelete && !HidesCommand(id)) {
        DeleteFees();
        return 1;
    }
    return CRZWriteOffListPage::OnCommandId(code, id);
}

void CRZFinanceVerificationDistributionSubDlg::DeleteFees()
{
    // The rows are worked out anew when the command runs, not taken from the last button update.
    const std::vector<const CRZTable*> rows = DeletableRows();
    const CString& path = m_apiPaths[kWoDeletePath];
    if (rows.empty() || path.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    // The ids are copied into the request before the question is asked, so nothing after the
    // answer reads the grid's records again. Two fees give one "items" node with two "item"
    // children, each holding an "id".
    for (const CRZTable* record : rows)
        items->AddChild("item", "")->AddChild("id", record->GetValue("id").str());
    CString question;
    // The cast matches the %d, which expects an int while size() returns a wider unsigned type.
    // Three rows read as 【3条】.
    question.Format("    您真的要删除选中的【%d条】的记录吗? ", static_cast<int>(rows.size()));
    question += kDistributionNoUndo;
    // Only the answer 1 goes on; any other result leaves the fees alone.
    if (AskYesNo(question) != 1)
        return;
    PostDelete(path, m_mainListName, &request);
}

bool CRZFinanceVerificationDistributionSubDlg::MakeDistributionVerifyMenu(CMenu& menu)
{
    if (!MakeVerifyMenu(menu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    // The dead entries are taken out by command id, and the separators are tidied only afterwards,
    // when the gaps are there.
    for (const UINT id : kDistributionDeadItems)
        popup->RemoveMenu(id, MF_BYCOMMAND);
    RemoveDoubleSeparators(popup);
    return true;
}

bool CRZFinanceVerificationDistributionSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeDistributionVerifyMenu(menu);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationDistributionSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {{.id = 264,
                                           .keys = "rz_distribution_verification_mg",
                                           .title = "分流支核销",
                                           .width = 110,
                                           .className = "CRZFinanceVerificationDistributionSubDlg",
                                           .settingName = "direction",
                                           .settingValue = "0",
                                           .tile = {.icon = 369, .iconColor = kPaletteDodgerBlue2Tile}},
                                          {.id = 267,
                                           .keys = "rz_distribution_in_verification_mg",
                                           .title = "分流收核销",
                                           .width = 110,
                                           .className = "CRZFinanceVerificationDistributionSubDlg",
                                           .settingName = "direction",
                                           .settingValue = "1",
                                           .tile = {.icon = 368, .iconColor = kPaletteDodgerBlue2Tile}}};
    // The factory is passed along because both rows name the same class and only their "direction"
    // setting differs; MakeForOpener turns "1" into the income variant.
    RegisterPage(kRows, &CRZFinanceVerificationDistributionSubDlg::MakeForOpener);
}};
