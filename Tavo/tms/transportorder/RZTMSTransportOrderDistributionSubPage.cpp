/*
 * Shows the fee rows of a transport order in a grid, lets the user type or spread the freight, and
 * saves the rows back. ReloadPage queries the rows, with two flags that merge repeated requests
 * into one follow-up query. A changed cell goes through OnListRowChanged to RecalcRowTotals, which
 * derives the delivery and total fee of that row. SaveForm reads the shown cells rather than the
 * records, and a successful save clears the modified state and queries again.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderDistributionSubPage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/orders/DeliveryFeeParts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/transportorder/DistributionFeeSpread.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// The order's header values the page keeps for its print layout, before and after the trip's.
constexpr PrintedHeaderField kFeeSums[] = {
    {"s_total_fee", "float", ""},
    {"profit", "float", ""},
};
// Fee fields handed to AddPrintedHeaderForm together with kFeeSums, for the header form the page
// prints from.
constexpr PrintedHeaderField kFeeFees[] = {
    {"loading_fee", "float", "装卸费"},
    {"oil_card", "float", "油卡"},
};

// The columns SetupEditableColumns opens for typing. The delivery and total fee are missing on
// purpose: RecalcRowTotals computes them and would overwrite a typed value.
constexpr const char* kFeeEditableColumns[] = {"r_freight",        "r_transit_fee",     "r_damaged_fee",
                                               "r_collection_fee", "r_collect_freight", "r_warehouse_in_fee",
                                               "r_loading_fee",    "r_unloading_fee",   "r_forklift_fee",
                                               "r_other_fee",      "r_remark"};

} // namespace

CRZTMSTransportOrderDistributionSubPage::CRZTMSTransportOrderDistributionSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_printType = "ltll_goods_list_white";
    // The same path that ReloadPage queries, so the base class's main query and the page's own
    // agree.
    m_apiPaths[kPathMainQuery] = kQueryPath;
    m_stateField = "delivery_statement_state";
}

bool CRZTMSTransportOrderDistributionSubPage::CanEdit() const
{
    // Governs the two fee prompts and the save button. With m_dcMode 0 no permission is asked for
    // here; typing into the columns has its own test in SetupEditableColumns.
    return m_dcMode == 0 || HasPermission("rz_inbound_distribution");
}

CMyListCtrl* CRZTMSTransportOrderDistributionSubPage::FeeGrid() const
{
    return ListGridOf(FindItem(kGoodsList));
}

BOOL CRZTMSTransportOrderDistributionSubPage::OnInitDialog()
{
    // The items exist before the base class initialises the page. UpdateButtons follows at the
    // end, when the save button can be looked up.
    BuildItems();
    CRZTMSTransportOrderSubPage::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportOrderDistributionSubPage::BuildItems()
{
    const auto [width, height] = RequestedSizeOr(*this, 1398, 738);

    (void)AddPrintedHeaderForm(kTable, kFeeSums, kFeeFees, kPaletteTitleText);

    CControlItem* list = NewListItem(kGoodsList, kFeeTable, "ui_table_rz_distribution_fee", "货物列表:");
    list->fmt =
        kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->name_rc.SetRect(10, 10, 110, 30);
    list->value_rc.SetRect(10, 30, width - 14, height - kBottomBand);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    if (HasPermission("rz_ui_table_mg"))
        AddLayoutButtons(list, true);
    AlignListColumns(list);
    AddExcelButtons(list, 1, 0, 0, kCmdExportWorkbook, 311, 0, true);
    // Runs after the list has been created, because it looks the columns up among the list's
    // children and changes their type.
    SetupEditableColumns(list);

    const bool edits = CanEdit();
    if (edits) {
        ItemFaceColor(*AddButtonItem("small_button", "按票分摊", kCmdSpreadTotal, 110, 8, 70, 20)) =
            kPaletteButtonFace;
        ItemFaceColor(*AddButtonItem("small_button", "按单设置", kCmdFeePerOrder, 210, 8, 70, 20)) =
            kPaletteButtonFace;
    }
    const int w = width - 20;
    const int y = height - 40;
    // Centres the buttons: two of 72 with a step of 90 take 162 units, a single one takes 72. At
    // the default width of 1398, w is 1378; saving stands at 608 and printing at 698, while
    // printing alone stands at 653.
    int x = edits ? (w - 162) / 2 : (w - 72) / 2;
    if (edits) {
        ItemFaceColor(*AddButtonItem("save_button", "保存", kCmdSave, x, y, 72, 30)) = kPaletteButtonFace;
        x += 90;
    }
    ItemFaceColor(*AddButtonItem("print_button", "打印", kCmdPrintList, x, y, 72, 30)) = kPaletteButtonFace;
    for (const auto& [name, caption, left] : {std::tuple{"not_print_driver_fee", "不打印机司机费用", 60},
                                              std::tuple{"print_distribution_fee", "打印分流费结算", 220}}) {
        CControlItem* box = AddCheckBox(name, caption, left, height - 40, 160, 28);
        box->fmt |= kFmtFramed;
        box->namealign = kAlignRight;
        // The boxes start from the stored settings; a value other than exactly "true", including
        // none, leaves the box unticked.
        box->value = GetConfigValue(name) == "true" ? "1" : "0";
    }
}

void CRZTMSTransportOrderDistributionSubPage::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    for (const char* name : {"number", "accept_date", "dest_station_name", "consignor_name", "goods_name",
                             "package_name", "piece", "weight", "volume"})
        (void)AddTableItem(list, layout, name);
    // The fee columns come from the fee table's definition: its money columns follow the fixed
    // ones in the table's order. A money column added to that table therefore appears here,
    // provided the UI layout lets AddTableItem place it.
    if (const CControlItem* fees = theTableContainer.FindTable(kFeeTable))
        for (const CControlItem* column : fees->GetChildren())
            if (column->db_type == ValueKind::Money)
                (void)AddTableItem(list, layout, column->name.str().c_str());
}

void CRZTMSTransportOrderDistributionSubPage::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    // With m_dcMode set the inbound permission alone decides; otherwise either of the two update
    // permissions is enough.
    const bool typed =
        m_dcMode != 0 ? HasPermission("rz_inbound_distribution")
                      : HasPermission("rz_transport_order_update") || HasPermission("rz_distribution_update");
    if (!typed)
        return;
    // A column the layout left out is not found and is skipped.
    for (const char* name : kFeeEditableColumns)
        if (CControlItem* column = list->FindItemSz(name))
            column->type = "edit";
}

bool CRZTMSTransportOrderDistributionSubPage::BuildQueryParams(CAPPParamItem& params) const
{
    // Without an order that has a positive id there is nothing to ask for; false tells ReloadPage
    // to send no query.
    if (m_transportOrder == nullptr || !IsPositiveIntString(m_transportOrder->GetValue("id").str()))
        return false;
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    params.SetChildValue("department_id", department.str());
    // With m_dcMode set the rows are narrowed to those whose destination station is the current
    // department; the same id goes into both parameters.
    if (m_dcMode != 0)
        params.SetChildValue("dest_station_id", department.str());
    params.SetChildValue("transport_order_id", m_transportOrder->GetValue("id").str());
    params.SetChildValue("rz_query_type", "s_fee");
    return true;
}

void CRZTMSTransportOrderDistributionSubPage::ReloadPage()
{
    // The info page asks again on every change; one query is out at a time, and one more follows
    // it when a change came meanwhile.
    if (m_queryPending) {
        m_queryAgain = true;
        return;
    }
    CAPPParamItem params;
    if (!BuildQueryParams(params))
        return;
    // The flag is set before sending. A negative result means the query did not go out, so the
    // flag is taken back; left set, later reloads would just note m_queryAgain and never send.
    m_queryPending = true;
    m_queryAgain = false;
    // Asks for the page size in force, or 40 rows where none is set.
    if (SendQuery(kQueryPath, kGoodsList, &params, 0, GetPageSize() > 0 ? GetPageSize() : 40, kFlagQuiet) < 0)
        m_queryPending = false;
}

void CRZTMSTransportOrderDistributionSubPage::OnQueryFinished(int code, const char* tag)
{
    CRZTMSTransportOrderSubPage::OnQueryFinished(code, tag);
    if (tag == nullptr || std::string(tag) != kGoodsList)
        return;
    // Cleared whatever the code is, so a failed query does not block later ones, and before
    // ReloadPage, which would otherwise just queue itself again. Three changes during one query
    // lead to a single follow-up.
    m_queryPending = false;
    if (m_queryAgain) {
        m_queryAgain = false;
        ReloadPage();
    }
    UpdateButtons();
}

void CRZTMSTransportOrderDistributionSubPage::AddExportParams(CAPPParamItem* request)
{
    // The export uses the same conditions as the grid's query. Without a valid order nothing is
    // added to the request.
    if (request != nullptr)
        (void)BuildQueryParams(*request);
}

// Returns true when the user confirmed a well-formed amount. On cancel or a format error fee keeps
// its old value, and the callers then leave the grid alone. An empty input counts as well formed
// and gives an empty fee.
bool CRZTMSTransportOrderDistributionSubPage::AskFee(const char* title, const char* label, std::string& fee)
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = title;
    prompt.m_label = label;
    prompt.m_lengthLimit = 8;
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() != IDOK)
        return false;
    const std::optional<std::string> normalised = NormaliseFeeText(prompt.m_value);
    if (!normalised) {
        ShowWarning("输入的费用格式不对，请输入正确的费用！");
        return false;
    }
    fee = *normalised;
    return true;
}

int CRZTMSTransportOrderDistributionSubPage::OnCommandId(int code, int id)
{
    switch (id) {
    // Writes the same text into every row, so an empty or zero amount empties the freight cells.
    // The command counts as handled even when the prompt was cancelled.
    case kCmdFeePerOrder: {
        std::string fee;
        if (AskFee("输入每单分流费", "每单分流费", fee))
            SetFreightOnShownRows(fee.c_str());
        return 1;
    }
    case kCmdSpreadTotal: {
        std::string fee;
        // The spread works in hundredths, hence the 2: a typed "12.5" becomes 1250.
        if (AskFee("输入合计分流费", "合计分流费", fee))
            SpreadOverShownRows(ParseFixedPoint(fee, 2));
        return 1;
    }
    case kCmdExportForm:
        ExportRecordForm();
        return 1;
    case kCmdPrintList:
        PrintPreview(m_printType, CString());
        return 1;
    default:
        return CRZTMSTransportOrderSubPage::OnCommandId(code, id);
    }
}

void CRZTMSTransportOrderDistributionSubPage::SetFreightOnShownRows(const CString& text)
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr)
        return;
    // Goes by position and asks the grid for the row id there, since the two need not be equal.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        (void)grid->SetItemTextByName(grid->GetRowId(pos), "r_freight", text, 1);
}

void CRZTMSTransportOrderDistributionSubPage::SpreadOverShownRows(INT64 total)
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr)
        return;
    // A total of 10.00 over three rows is 1000 hundredths and gives 333, 333 and 334, so the cells
    // read 3.33, 3.33 and 3.34 and add up exactly. An empty grid yields no amounts, and the loop
    // does not run.
    const std::vector<INT64> amounts = SpreadHundredths(total, grid->GetItemCount());
    for (size_t pos = 0; pos < amounts.size(); ++pos)
        (void)grid->SetItemTextByName(grid->GetRowId(static_cast<int>(pos)), "r_freight",
                                      HundredthsText(amounts[pos]).c_str(), 1);
}

void CRZTMSTransportOrderDistributionSubPage::RecalcRowTotals(int rowId)
{
    CMyListCtrl* grid = FeeGrid();
    const CControlItem* fees = theTableContainer.FindTable(kFeeTable);
    if (grid == nullptr || fees == nullptr)
        return;
    // All amounts are read with the same number of decimals, so they can be added as whole numbers
    // without binary rounding. With two decimals, 12.50 and 3.25 are 1250 + 325 = 1575.
    const int decimals = GetFeeDecimals();
    INT64 delivery = 0;
    // A fee counts when IsDeliveryFeePart accepts it and the grid has its column. One the grid
    // lacks is left out of the sum, because the amounts are read from cells and not from the
    // record.
    for (const CControlItem* column : fees->GetChildren())
        if (IsDeliveryFeePart(column->name.str().c_str()) &&
            grid->FindColumnByName(column->name.str().c_str()))
            delivery +=
                ParseFixedPoint(grid->GetItemTextByName(rowId, column->name.str().c_str()).str(), decimals);
    // The transit fee is added to the total but not to the delivery fee written below: delivery
    // 1575 and transit 200 give 15.75 and 17.75 at two decimals. Without that column it counts as
    // 0.
    INT64 transit = 0;
    if (grid->FindColumnByName("r_transit_fee") != nullptr)
        transit = ParseFixedPoint(grid->GetItemTextByName(rowId, "r_transit_fee").str(), decimals);
    (void)grid->SetItemTextByName(rowId, "r_delivery_fee", FormatFixed(delivery), 0);
    (void)grid->SetItemTextByName(rowId, "r_total_fee", FormatFixed(delivery + transit), 0);
}

void CRZTMSTransportOrderDistributionSubPage::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    if (list != nullptr && list->name == kGoodsList && grid != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const int column = GridParamColumn(lParam);
        // A column index past the last one gives no column info; such a change is treated like one
        // of a fee and the row is summed again.
        const ColumnInfo* info = column < grid->GetColumnCount() ? grid->GetColumn(column) : nullptr;
        // A change of the delivery fee itself does not start the sum, since that cell is a result
        // of it.
        if (info == nullptr || info->Name() != "r_delivery_fee")
            RecalcRowTotals(rowId);
    }
    CRZTMSTransportOrderSubPage::OnListRowChanged(listId, lParam);
    UpdateButtons();
}

// Sends all rows of the grid that have a positive shipping order id, changed or not, since the
// service gets the order of the rows along with their fees.
void CRZTMSTransportOrderDistributionSubPage::SaveForm(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = FeeGrid();
    const CControlItem* fees = theTableContainer.FindTable(kFeeTable);
    if (grid == nullptr || fees == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        // Rows without a usable shipping order are left out of the request but still count as
        // positions below.
        if (record == nullptr || !IsPositiveIntString(record->GetValue("shipping_order_id").str()))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const char* held : {"id", "shipping_order_id", "dest_station_id", "dest_station_name"})
            item->AddChild(held, record->GetValue(held).str());
        // The remaining values follow the fee table's columns. The station name is skipped because
        // it was already added above and would appear twice. Shown cells are converted from GBK to
        // UTF-8, so that typed text such as r_remark arrives readable.
        for (const CControlItem* column : fees->GetChildren()) {
            const std::string name = column->name.str();
            if (name == "dest_station_name")
                continue;
            // A column the grid does not show keeps the value the service gave the row.
            if (grid->FindColumnByName(name.c_str()) != nullptr)
                item->AddChild(name,
                               platform::GbkToUtf8String(grid->GetItemTextByName(rowId, name.c_str()).str()));
            else
                item->AddChild(name, record->GetValue(name.c_str()).str());
        }
        char seq[16];
        // Numbers the rows from 1 by their place in the grid. If the second of three rows is
        // skipped, the others are sent as 1 and 3. The buffer of 16 holds any 32-bit int with its
        // sign and terminator.
        std::snprintf(seq, sizeof(seq), "%d", pos + 1);
        item->AddChild("iseq", seq);
        // The record takes its new number at once, without waiting for the service's answer.
        record->SetValue("iseq", seq);
    }
    (void)PostSave("/api/updateRZDistribution", kGoodsList, &params, 0);
}

void CRZTMSTransportOrderDistributionSubPage::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZTMSTransportOrderSubPage::OnSaveFinished(code, tag, api);
    // Just a successful save of this list clears the modified state; after a failure the edits
    // still count as unsaved. The query that follows brings back the rows as the service now holds
    // them.
    if (code == 0 && tag != nullptr && std::string(tag) == kGoodsList) {
        if (CControlItem* list = FindItem(kGoodsList))
            list->ClearModified();
        ReloadPage();
    }
}

void CRZTMSTransportOrderDistributionSubPage::UpdateButtons()
{
    const CControlItem* list = FindItem(kGoodsList);
    const CControlItem* form = FindItem(kTable);
    // An edit in either the fee list or the header form is enough to enable saving; an item that
    // does not exist counts as unchanged.
    const bool modified =
        (list != nullptr && list->modified_count > 0) || (form != nullptr && form->modified_count > 0);
    EnableItemById(kCmdSave, modified ? TRUE : FALSE);
}
