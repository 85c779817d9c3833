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
    {"serial", 2},         {"project_name", 2},       {"project_type", 2}, {"supplier", 2},
    {"origin_address", 1}, {"dest_address", 1},       {"goods_name", 2},   {"r_piece", 1},
    {"package_name", 2},   {"r_weight", 1},           {"r_volume", 1},     {"r_freight", 1},
    {"r_other_fee", 1},    {"r_other_fee_remark", 1}, {"r_remark", 2}};

constexpr const char* kRunEditedCells[] = {"r_price", "r_freight", "r_other_fee", "r_other_fee_remark",
                                           "r_remark"};
constexpr const char* kRunZeroedFees[] = {"r_freight"};

// The order cells a save sends, in order; "r_price" keeps what drives the freight of a reopened
// run (its price type follows as the stored code).
constexpr const char* kRunSavedCells[] = {"r_piece",   "r_weight",           "r_volume", "r_other_fee",
                                          "r_freight", "r_other_fee_remark", "r_remark", "r_price"};

// The picker's source of 3PL orders, keyed by "order_id".
constexpr int kRunPickerMode = 15;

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

// The buttons under the order grid; the arrival pair leave no gap when hidden.
const RowsEditorShape::RowButton kRunOrderButtons[] = {
    {kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived", false},
    {kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived", false},
    {kCmdRunEmpty, "放空", "tms_dispatch_cancel", true},
    {kCmdCancelRunEmpty, "取消放空", "tms_dispatch_uncancel", true},
    {kCmdReject, "拒收", "tms_dispatch_reject", true},
    {kCmdUnreject, "取消拒收", "tms_dispatch_unreject", true}};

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
                                                        .rowActions = kRunOrderActions,
                                                        .rowButtons = kRunOrderButtons,
                                                        .pickerMode = kRunPickerMode};

void CRZTMS3PLTransportDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!ReactsToRowChange(listId))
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
    if (changed == nullptr || changed->m_item == nullptr || !WriteFreightFromPrice(rowId, changed->Name()))
        return;
    SumRowFeesToHeader();
}

void CRZTMS3PLTransportDlg::SumRowFeesToHeader()
{
    // Every row counts, those a filter hides too.
    const std::vector<int> rows = AllGridRows();
    ++m_changeLock;
    for (const char* fee : {"r_freight", "r_other_fee"}) {
        if (!SumColumnIntoField(fee, fee, rows))
            break;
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
