// The dispatch bill's cargo lines: default and editable columns, lines taken from waybill stock,
// lines deleted, a line's freight and total after an edit, the header costs from the line
// columns, and the header costs shared over the lines.

#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

// The default columns of the cargo grid.
constexpr RowsEditorShape::Column kBillCargoColumns[] = {
    {"number", 2},         {"consignee_name", 2},    {"dest_station", 1},
    {"transport_type", 1}, {"consignee_contact", 2}, {"goods_name", 2},
    {"r_piece", 1},        {"package_name", 2},      {"r_weight", 1},
    {"r_volume", 1},       {"r_freight", 1},         {"r_point_fee", 1},
    {"r_forklift_fee", 1}, {"r_loading_fee", 1},     {"r_warehouse_in_fee", 1},
    {"r_other_fee", 1},    {"r_remark", 2}};

constexpr const char* kBillEditedCells[] = {
    "r_price",     "r_freight",    "r_point_fee", "r_loading_fee", "r_warehouse_in_fee", "r_forklift_fee",
    "r_other_fee", "r_fuel_fee",   "r_subsidy",   "r_bridge_fee",  "r_fixed_fee",        "r_hotel_fee",
    "r_port_fee",  "r_manage_fee", "r_labor_fee", "r_ferry_fee",   "r_change_fee",       "r_remark"};

// The line cells a save sends, in order; "r_price" and "r_price_type" keep what drives the
// freight of a reopened bill.
constexpr const char* kSavedLineCells[] = {
    "r_piece",     "r_weight",    "r_volume",     "r_forklift_fee", "r_loading_fee", "r_warehouse_in_fee",
    "r_other_fee", "r_point_fee", "r_fuel_fee",   "r_subsidy",      "r_hotel_fee",   "r_bridge_fee",
    "r_fixed_fee", "r_port_fee",  "r_manage_fee", "r_labor_fee",    "r_ferry_fee",   "r_change_fee",
    "r_freight",   "r_total_fee", "r_remark",     "r_price"};

constexpr const char* kBillZeroedFees[] = {"freight",          "forklift_fee", "loading_fee",
                                           "warehouse_in_fee", "other_fee",    "damaged_fee"};

bool BillGridHasColumn(const CMyListCtrl& grid, const char* name)
{
    return grid.FindColumnByName(name) != nullptr;
}

std::string LineColumnOf(const char* fee)
{
    return std::string("r_") + fee;
}

} // namespace

namespace
{

const RowsEditorShape::Path kBillPaths[] = {
    {kPathMainQuery, "/api/v1/tms/dispatch/query"},     {kPathInsert, "/api/v1/tms/dispatch/insert"},
    {kPathUpdate, "/api/v1/tms/dispatch/update"},       {kPathInvalidate, "/api/v1/tms/dispatch/invalid"},
    {kPathDelete, "/api/v1/tms/dispatch/cargo/delete"},
};

// The line state actions: the states a line must be in and the path.
const RowsEditorShape::RowAction kCargoLineActions[] = {
    {kCmdConfirmArrival, "working", "/api/v1/tms/dispatch/cargo/arrived"},
    {kCmdCancelArrival, "arrived", "/api/v1/tms/dispatch/cargo/unarrived"},
    {kCmdReject, "working|arrived", "/api/v1/tms/dispatch/cargo/reject"},
    {kCmdUnreject, "rejected", "/api/v1/tms/dispatch/cargo/unreject"}};

// The buttons under the cargo grid, each keeping its place when hidden.
const RowsEditorShape::RowButton kCargoLineButtons[] = {
    {kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived", true},
    {kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived", true},
    {kCmdReject, "拒收", "tms_dispatch_reject", true},
    {kCmdUnreject, "取消拒收", "tms_dispatch_unreject", true}};

// The bill's insurance is learnt about and bought from its form.
const RowsEditorShape::BottomButton kBillInsuranceButtons[] = {
    {kCmdInsuranceHelp, "insurance_help_button", "了解保险"},
    {kCmdBuyInsurance, "buy_insurance_button", "购买保险"}};

} // namespace

const RowsEditorShape CRZTMSDispatchBillDlg::kRowsShape{.columns = kBillCargoColumns,
                                                        .editedCells = kBillEditedCells,
                                                        .rowKey = "shipping_order_id",
                                                        .zeroedFees = kBillZeroedFees,
                                                        .savedCells = kSavedLineCells,
                                                        .priceTypeAlwaysSent = true,
                                                        .caption = "派车单",
                                                        .stateField = "transport_state",
                                                        .printType = "tms_dispatch",
                                                        .queryType = "order",
                                                        .paths = kBillPaths,
                                                        .rowActions = kCargoLineActions,
                                                        .rowStateField = "transport_state",
                                                        .moreBottomButtons = kBillInsuranceButtons,
                                                        .rowButtons = kCargoLineButtons,
                                                        .pickerMode = 13,
                                                        .pickerExtraField = "transport_type"};

void CRZTMSDispatchBillDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list != RowsList() || !m_editNew) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // The waybill a new bill was opened from arrives as a stock row and becomes a line the way
    // a picked one does: keyed by its waybill, without an id of its own.
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        auto line = std::make_unique<CRZTable>();
        line->LoadFromItem(row.get());
        if (!IsPositiveIntString(line->GetValue("shipping_order_id").str()))
            line->SetValue("shipping_order_id", line->GetValue("id"));
        line->RemoveValue("id");
        (void)AddPickedRow(std::move(line));
    }
    ShareAllFees();
}

bool CRZTMSDispatchBillDlg::AddPickedRow(std::unique_ptr<CRZTable> line)
{
    if (line != nullptr) {
        // A bill not yet saved as a second dispatch is stored as a plain one.
        const CString kind = m_record.GetValue("transport_type");
        line->SetValue("transport_type", kind.IsEmpty() ? CString("dispatch") : kind);
    }
    return AddRow(std::move(line));
}

void CRZTMSDispatchBillDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!ReactsToRowChange(listId))
        return;
    RecalcCargoRow(GridParamRowId(lParam), GridParamColumn(lParam));
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSDispatchBillDlg::RecalcCargoRow(int rowId, int column)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr || !Editable())
        return;
    const ColumnInfo* changed = grid->GetColumn(column);
    if (changed == nullptr || changed->m_item == nullptr)
        return;
    const CString name = changed->Name();
    if (!WriteFreightFromPrice(rowId, name))
        return;
    const bool money =
        changed->m_item->db_type == ValueKind::Money || name == "r_price" || name == "r_price_type";
    if (money && FormField("total_fee") != nullptr) {
        INT64 total = 0;
        for (const char* part : kTotalFeeParts) {
            const std::string cell = LineColumnOf(part);
            if (!BillGridHasColumn(*grid, cell.c_str()))
                continue;
            if (!FixedCheckedAdd(total, ParseFee(grid->GetItemTextByName(rowId, cell.c_str())), total)) {
                ShowWarning(kAmountOverflowMessage);
                return;
            }
        }
        WriteRowCell(rowId, "r_total_fee", FormatFixed(total));
    }
    SumRowFeesToHeader();
}

void CRZTMSDispatchBillDlg::SumRowFeesToHeader()
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return;
    const std::vector<int> rows = AllGridRows();
    ++m_changeLock;
    for (const char* part : kTotalFeeParts) {
        // Every line counts, those a filter hides too.
        if (!SumColumnIntoField(part, LineColumnOf(part).c_str(), rows)) {
            --m_changeLock;
            return;
        }
    }
    --m_changeLock;
    RecalcTotal();
}

void CRZTMSDispatchBillDlg::RecalcTotal()
{
    CControlItem* total = FormField("total_fee");
    if (total == nullptr)
        return;
    // The total written here is no typing of the user's: it starts no reaction of its own.
    ++m_changeLock;
    CalcTax(total, kTable);
    // The sum of the parts, each from the form when it shows the part, else from the bill.
    INT64 sum = 0;
    bool fits = true;
    for (const char* part : kTotalFeeParts) {
        const CControlItem* field = FormField(part);
        fits = fits &&
               FixedCheckedAdd(sum, ParseFee(field != nullptr ? field->GetValue() : m_record.GetValue(part)),
                               sum);
    }
    if (fits)
        total->SetValue(FormatFixed(sum));
    --m_changeLock;
}

void CRZTMSDispatchBillDlg::ShareAllFees()
{
    // The lines are painted once when every cost is shared, not cell by cell.
    CMyListCtrl* grid = RowsGrid();
    if (grid != nullptr)
        grid->BeginUpdate();
    for (const char* part : kTotalFeeParts)
        ShareFee(part);
    if (grid != nullptr)
        grid->EndUpdate();
}

void CRZTMSDispatchBillDlg::ShareFee(const char* fee)
{
    if (fee != nullptr)
        m_sharedCellWrites += ShareFeeIntoCells(fee, LineColumnOf(fee).c_str());
}
