/*
 * Runs the transfer write-off list for three tabs: all transfers, the outsourced ones and the
 * own-branch ones. MakeForOpener can swap the list name, and HostTab, read from the parent window,
 * decides the caption and the fixed query item. Fees typed into the grid pass through
 * OnListRowChanged, which recalculates the row and marks its record as dirty or puts the old value
 * back. Printing goes through PrintCurrentRecord and BuildPrintLayout, which points the print form
 * at this page's list.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransferOrderSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// The cells a transfer's fees are typed into, with the carrier's number and the remark.
constexpr const char* kTransferEditable[] = {
    "freight",      "delivery_fee", "loading_fee", "unloading_fee", "warehousing_in_fee",
    "forklift_fee", "advanced_fee", "remark",      "carrier_number"};

} // namespace

CRZFinanceVerificationTransferOrderSubDlg::CRZFinanceVerificationTransferOrderSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationTransferOrderSubDlg"))
{
}

std::unique_ptr<CMyDialog>
CRZFinanceVerificationTransferOrderSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZFinanceVerificationTransferOrderSubDlg>(args.owner);
    // An empty or absent name leaves the list set up by the constructor. The name is set before
    // the page is handed back, so list building that follows uses the opener's choice.
    if (const CString list = args.GetField("ui_table"); !list.IsEmpty())
        page->m_mainListName = list;
    return page;
}

UINT CRZFinanceVerificationTransferOrderSubDlg::HostTab() const
{
    // The tab number belongs to the hosting page, not to this list. With no parent, or a parent of
    // another class, the result is 0, which matches neither special tab, so the callers fall back
    // to the general behaviour.
    const auto* host = dynamic_cast<const CRZManageSubDlg*>(GetParent());
    return host != nullptr ? host->GetPageId() : 0;
}

CString CRZFinanceVerificationTransferOrderSubDlg::ListCaption() const
{
    switch (HostTab()) {
    case kOutsourcedTab:
        return "外包记录:";
    case kOwnBranchTab:
        return "自营记录:";
    default:
        return CRZWriteOffListPage::ListCaption();
    }
}

int CRZFinanceVerificationTransferOrderSubDlg::OnCommandId(int code, int id)
{
    // A second 费用保存 queued behind the first finds the grid closed and sends nothing.
    if (id == kCmdSaveFees && m_feeEntryMode == 0)
        return 1;
    return CRZWriteOffListPage::OnCommandId(code, id);
}

void CRZFinanceVerificationTransferOrderSubDlg::OnLayout()
{
    CRZWriteOffListPage::OnLayout();
    // The outsourced and own-branch tabs list only their kind, in every query.
    const UINT tab = HostTab();
    // The bar is looked up only after the base has laid out the page. The check for an existing
    // out_type keeps a repeated layout from adding a second one. Tab 195 gets "outsource", tab 194
    // gets "self", and every other tab gets no such item and so no restriction by kind.
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar != nullptr && (tab == kOutsourcedTab || tab == kOwnBranchTab) &&
        bar->FindItemSz("out_type") == nullptr)
        (void)bar->AddItem("out_type", "", tab == kOutsourcedTab ? "outsource" : "self", "string", "", 16);
}

void CRZFinanceVerificationTransferOrderSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // The tabs may use different lists, so a name the current list lacks is skipped.
    for (const char* name : kTransferEditable) {
        if (CControlItem* column = list->FindItemSz(name))
            column->type = "edit";
    }
}

void CRZFinanceVerificationTransferOrderSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MainListWithGrid();
    // Changes in another list skip the recalculation and go straight to the base.
    if (list != nullptr && list->id == static_cast<int>(listId)) {
        CMyListCtrl* grid = GridOfList(list);
        const int rowId = GridParamRowId(lParam);
        // The total re-adds all nine transfer fees and splits the settlement as the editor does.
        const int column = GridParamColumn(lParam);
        CRZTable* record = grid->GetItemData(rowId);
        // A successful recalculation marks the record as dirty. A refused one writes the record's
        // own value back into the edited cell: with freight 120 in the record, the cell shows 120
        // again. The column's item is needed for this because it holds the field name for both the
        // read and the write.
        if (RecalcTransferRow(rowId, column, grid)) {
            if (record)
                record->SetValue("is_dirty", "1");
        } else if (const ColumnInfo* edited = grid->GetColumn(column); record && edited && edited->m_item) {
            // A fee too large for the total is taken back, so the save never sends it.
            grid->SetItemTextByName(rowId, edited->m_item->name.str().c_str(),
                                    record->GetValue(edited->m_item->name));
        }
    }
    // The base is told last, for accepted, refused and foreign changes alike, so it sees the row
    // after the recalculation or the restored cell.
    CRZWriteOffListPage::OnListRowChanged(listId, lParam);
}

void CRZFinanceVerificationTransferOrderSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // The qualified call goes past CRZWriteOffListPage on purpose of the class named here; calling
    // the direct base instead would also run any handling that class adds.
    CRZTMSMainClientSubDlg::OnSaveFinished(code, tag, api);
}

void CRZFinanceVerificationTransferOrderSubDlg::PrintCurrentRecord(int /*code*/, int /*id*/)
{
    PrintPreview(m_printType, CString());
}

CControlItem* CRZFinanceVerificationTransferOrderSubDlg::BuildPrintLayout(const CString& printType,
                                                                          int /*landscape*/)
{
    // The smart pointer owns the form until the release at the end, so an early return leaks
    // nothing. A print type without a built-in form gives null.
    std::unique_ptr<CControlItem> root(BuildDesignForm(printType.str().c_str()));
    if (!root)
        return nullptr;
    const CControlItem* shown = FindItem(m_mainListName);
    auto* grid = shown != nullptr ? dynamic_cast<CMyListCtrl*>(shown->window) : nullptr;
    // Only the first list of the form is bound to this page's list, and the loop stops there.
    // Without a grid window the binding still happens, but the columns keep the form's widths.
    for (CControlItem* child : root->GetChildren()) {
        if (child->type == ControlKind::List) {
            child->name = m_mainListName;
            // The form's columns as wide as the rows they print, never a cut caption or cell.
            if (grid != nullptr)
                FitPrintColumnsToPaper(*child, *root, grid, kSmallestListPrintPoints);
            break;
        }
    }
    root->owner = this;
    // Ownership passes to the caller here, after the owner link is set.
    return root.release();
}

// Ids 194 and 195 must stay equal to kOwnBranchTab and kOutsourcedTab, which the caption and the
// query item compare with. Those two entries carry a list name under "ui_table", the field
// MakeForOpener reads; 262 carries none and keeps the default list.
template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationTransferOrderSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {
        {.id = 194,
         .keys = "rz_transfer_order_self_verification_mg",
         .title = "自营核销",
         .className = "CRZFinanceVerificationTransferOrderSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_self_v_table",
         .tile = {.icon = 372, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::DFirst}},
        {.id = 195,
         .keys = "rz_transfer_order_out_verification_mg",
         .title = "外包核销",
         .className = "CRZFinanceVerificationTransferOrderSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_out_v_table",
         .tile = {.icon = 372, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::DFirst}},
        {.id = 262,
         .keys = "rz_transfer_order_verification_mg",
         .title = "中转核销",
         .className = "CRZFinanceVerificationTransferOrderSubDlg",
         .tile = {.icon = 372, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::DElse}}};
    RegisterPage(kRows, &CRZFinanceVerificationTransferOrderSubDlg::MakeForOpener);
}};
