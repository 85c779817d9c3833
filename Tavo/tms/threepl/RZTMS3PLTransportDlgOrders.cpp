// The 3PL transport editor's order rows: default and editable columns, orders taken from the
// picker, rows deleted, a row's freight after an edit, the header fees from the grid columns,
// and the header freight shared over the rows.

#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"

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

// The default columns of the order grid.
constexpr RowsEditorShape::Column kRunOrderColumns[] = {
    {"serial", 2},      {"project_name", 2},       {"project_type", 2}, {"supplier", 2},     {"origin_address", 1},
    {"dest_address", 1}, {"goods_name", 2},        {"r_piece", 1},      {"package_name", 2}, {"r_weight", 1},
    {"r_volume", 1},    {"r_freight", 1},          {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2}};

constexpr const char* kRunEditedCells[] = {"r_price", "r_freight", "r_other_fee", "r_other_fee_remark", "r_remark"};
constexpr const char* kRunZeroedFees[] = {"r_freight"};

// The order cells a save sends, in order; "r_price" keeps what drives the freight of a reopened
// run (its price type follows as the stored code).
constexpr const char* kRunSavedCells[] = {"r_piece",   "r_weight",           "r_volume", "r_other_fee",
                                          "r_freight", "r_other_fee_remark", "r_remark", "r_price"};

// The picker's source of 3PL orders, keyed by "order_id".
constexpr int kRunPickerMode = 15;

bool RunGridHasColumn(const CMyListCtrl& grid, const char* name)
{
    return grid.FindColumnByName(name) != nullptr;
}

const RowsEditorShape::Path kRunPaths[] = {
    {kPathMainQuery, "/api/v1/transport/query"},     {kPathInsert, "/api/v1/transport/insert"},
    {kPathUpdate, "/api/v1/transport/update"},       {kPathInvalidate, "/api/v1/transport/invalid"},
    {kPathDelete, "/api/v1/transport/order/delete"},
};

// The order row actions: the states a row must be in and the path.
const RowsEditorShape::RowAction kRunOrderActions[] = {
    {kCmdConfirmArrival, "working", "/api/v1/transport/order/arrived"},
    {kCmdCancelArrival, "arrived", "/api/v1/transport/order/unarrived"},
    {kCmdRunEmpty, "working|arrived", "/api/v1/transport/order/cancel"},
    {kCmdCancelRunEmpty, "cancelled", "/api/v1/transport/order/uncancel"},
    {kCmdReject, "working|arrived", "/api/v1/transport/order/reject"},
    {kCmdUnreject, "rejected", "/api/v1/transport/order/unreject"}};

} // namespace

const RowsEditorShape CRZTMS3PLTransportDlg::kRowsShape{.columns = kRunOrderColumns,
                                                        .editedCells = kRunEditedCells,
                                                        .rowKey = "order_id",
                                                        .zeroedFees = kRunZeroedFees,
                                                        .savedCells = kRunSavedCells,
                                                        .priceTypeAlwaysSent = false,
                                                        .caption = "运输节点信息",
                                                        .stateField = "t_s",
                                                        .printType = "transport",
                                                        .paths = kRunPaths,
                                                        .rowActions = kRunOrderActions};

int CRZTMS3PLTransportDlg::AddPickedOrders(std::vector<std::unique_ptr<CRZTable>> picked)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return 0;
    if (!Editable())
        OnModify(0, kCmdModify);
    int added = 0;
    grid->BeginUpdate();
    for (auto& order : picked)
        added += AddRow(std::move(order)) ? 1 : 0;
    grid->EndUpdate();
    if (added > 0) {
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    SumRowFeesToHeader();
    ShareAllFees();
    return added;
}

void CRZTMS3PLTransportDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.mode = kRunPickerMode;
    const CSize size = FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("department_id", m_record.GetValue("department_id"));
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CStowageAddGoodsSubDlg", args);
    auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(made.get());
    if (picker == nullptr)
        return;
    // Orders already on the run are refused by the picker.
    picker->SetLoadedTables(FindTableContainer(kOrders));
    if (picker->DoModal() != IDOK || RowsGrid() == nullptr)
        return;
    std::vector<std::unique_ptr<CRZTable>> picked;
    CRZTableContainer& chosen = picker->resultSet;
    while (!chosen.Records().empty()) {
        std::unique_ptr<CRZTable> order(chosen.Records().front());
        chosen.DetachTable(order.get());
        picked.push_back(std::move(order));
    }
    (void)AddPickedOrders(std::move(picked));
}

void CRZTMS3PLTransportDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    if (m_changeLock || m_sharing || list == nullptr || list != RowsList() || !Editable())
        return;
    RecalcOrderRow(GridParamRowId(lParam), GridParamColumn(lParam));
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMS3PLTransportDlg::RecalcOrderRow(int rowId, int column)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr || !Editable())
        return;
    const ColumnInfo* changed = grid->GetColumn(column);
    if (changed == nullptr || changed->m_item == nullptr)
        return;
    const CString name = changed->Name();
    if ((name == "r_price" || name == "r_price_type") && RunGridHasColumn(*grid, "r_price") &&
        RunGridHasColumn(*grid, "r_price_type")) {
        const INT64 price = ParseFixedPoint(grid->GetItemTextByName(rowId, "r_price").str(), GetFeeDecimals());
        const CString type = grid->GetItemValueByName(rowId, "r_price_type");
        INT64 freight = price;
        bool fits = true;
        if (type == "piece") {
            const INT64 pieces = std::strtoll(grid->GetItemTextByName(rowId, "r_piece").str().c_str(), nullptr, 10);
            fits = FixedCheckedMul(price, pieces, freight);
        } else if (type == "weight" || type == "volume") {
            const char* quantity = type == "weight" ? "r_weight" : "r_volume";
            fits = FixedCheckedMulScaleDown(price, ParseFixedPoint(grid->GetItemTextByName(rowId, quantity).str(), 6),
                                            6, freight);
        }
        // A product past 64 bits writes nothing.
        if (!fits) {
            ShowWarning(kAmountOverflowMessage);
            return;
        }
        WriteRowCell(rowId, "r_freight", FormatFixed(freight));
        if (const ColumnInfo* freightColumn = grid->FindColumnByName("r_freight"))
            grid->SetCellModified(rowId, freightColumn->m_index, 1);
    }
    SumRowFeesToHeader();
}

void CRZTMS3PLTransportDlg::SumRowFeesToHeader()
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return;
    const std::vector<int> rows = AllGridRows();
    ++m_changeLock;
    for (const char* fee : {"r_freight", "r_other_fee"}) {
        CControlItem* field = FormField(fee);
        if (field == nullptr || !RunGridHasColumn(*grid, fee))
            continue;
        // Every row counts, those a filter hides too.
        INT64 sum = 0;
        bool fits = true;
        for (const int rowId : rows)
            fits = fits && FixedCheckedAdd(sum, ParseFee(grid->GetItemTextByName(rowId, fee)), sum);
        if (!fits) {
            ShowWarning(kAmountOverflowMessage);
            break;
        }
        const CString text = FormatFixed(sum);
        if (field->GetValue() != text)
            field->SetValue(text);
    }
    --m_changeLock;
}

void CRZTMS3PLTransportDlg::ShareAllFees()
{
    ShareFee(kSharedFee);
}

void CRZTMS3PLTransportDlg::ShareFee(const char* fee)
{
    (void)ShareFeeIntoCells(fee, fee);
}
