// The order-task editor: configuration, start-up, modify mode, the T orders in stock that a
// supplier or business type brings, the picker's filters and the lines' cells.

#include "Tavo/tms/dispatch/RZTMSTOrderTaskDlg.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/RowRemovalPrompts.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

// Wires the order-task editor to its API paths and answers the hooks of the dispatch base class. A
// picked supplier or business type goes through OnPicked to QueryStockOrders, which chooses
// filters by the leg "t_t" and sends a query for the list kLines; FillListFromReply then swaps the
// old lines for the returned orders. The line picker is the second way to lines, open once
// CanAddLines finds both fields filled. ApplyFeeShareTypes and QueryStockOrders both switch the
// two fee fields between typed and closed, so the call that runs last decides.
CRZTMSTOrderTaskDlg::CRZTMSTOrderTaskDlg(CWnd* pParentWnd) : CRZTMSDispatchDlg(pParentWnd, kTable, "发包信息")
{
    m_mainListName = kLines;
    TakeRecordPaths(*this, {.query = "/api/v1/OrderTask/query",
                            .insert = "/api/v1/OrderTask/insert",
                            .update = "/api/v1/OrderTask/update"});
    m_apiPaths[kPathInvalidate] = "/api/v1/OrderTask/invalid";
    // The T orders' own quantities measure the shares; shared cells are written quietly.
    m_dispatchedMeasures = false;
    m_notifyShares = false;
}

std::unique_ptr<CMyDialog> CRZTMSTOrderTaskDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeLegEditor<CRZTMSTOrderTaskDlg>(args);
}

void CRZTMSTOrderTaskDlg::LoadNewLookups()
{
    EnableItemByName(kTable, TRUE);
    QuerySuppliers("supplier");
    // The dispatch type decides which lookup is the leading one. AddTaskFieldRows reads the same
    // option to put the driver or the vehicle first, so the two places have to change together.
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "driver") {
        QueryVehicleDrivers("", "driver_name");
        QueryVehicles("vehicle_number", "dispatch", "", "");
    } else {
        QueryDrivers("driver", "driver_name");
        QueryVehicles("vehicle_number", "", "", "");
    }
}

void CRZTMSTOrderTaskDlg::OnModify(int code, int id)
{
    // The base enters modify mode first; the fees are shared last, on a form whose fee fields
    // already follow their share types.
    CRZBaseDlg::OnModify(code, id);
    ApplyFeeShareTypes();
    ShareAllFees();
}

void CRZTMSTOrderTaskDlg::ApplyFeeShareTypes()
{
    // Without share rows the fee fields keep the state they had.
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    if (rows == nullptr)
        return;
    for (const auto& row : rows->children) {
        const std::string fee = row->GetChildValue("fee_type");
        // The share rows may name a fee that has no field on this form; such a row is passed over.
        if (FormField(fee.c_str()) == nullptr)
            continue;
        // A shared fee is typed on the form; a manual one is the total of the lines.
        EnableItem(kTable, fee.c_str(),
                   IsAutomaticShareType(row->GetChildValue("share_type").c_str()) ? TRUE : FALSE);
    }
}

bool CRZTMSTOrderTaskDlg::CanAddLines() const
{
    // A missing field counts like an empty one. Both values are wanted here because
    // ConfigurePicker hands them to the picker as filters.
    const CControlItem* supplier = FormField("supplier");
    const CControlItem* business = FormField("b_t");
    return supplier != nullptr && business != nullptr && !supplier->GetValue().IsEmpty() &&
           !business->GetValue().IsEmpty();
}

void CRZTMSTOrderTaskDlg::OnPicked(const CControlItem& item)
{
    // Either pick may come first, since the query reads both fields again. On leg "m", a business
    // type other than "t" picked without a supplier sends nothing, and the later pick of the
    // supplier sends the query with both.
    if (item.name == "supplier" || item.name == "b_t")
        QueryStockOrders();
}

void CRZTMSTOrderTaskDlg::ClearLines()
{
    // The grid's rows and the container's records are separate stores and are emptied together;
    // otherwise records would stay behind an empty grid. Either may be absent.
    if (CMyListCtrl* grid = LineGrid())
        grid->DeleteAllItems();
    if (CRZTableContainer* store = FindTableContainer(kLines))
        store->Clear();
}

void CRZTMSTOrderTaskDlg::QueryStockOrders()
{
    const CString leg = m_record.GetValue("t_t");
    const CString supplier = GetItemValue(kTable, "supplier");
    const CString business = GetItemValue(kTable, "b_t");
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    if (leg == "m") {
        // A dispatch of the business type "t" carries no T orders: its fees are typed.
        if (business == "t") {
            EnableItem(kTable, "r_freight", TRUE);
            EnableItem(kTable, "r_other_fee", TRUE);
            // No query follows for this type, so no reply would replace the lines that an earlier
            // type brought.
            ClearLines();
            return;
        }
        if (supplier.IsEmpty())
            return;
        EnableItem(kTable, "r_freight", FALSE);
        EnableItem(kTable, "r_other_fee", FALSE);
        if (!business.IsEmpty())
            params.AddChild("b_t", business.str());
        params.AddChild("m_state", "stock");
        params.AddChild("supplier", supplier.str());
    } else if (leg == "p") {
        if (supplier.IsEmpty())
            return;
        // On leg "p" the supplier field's value goes out as "pickup_batch" and the business type
        // is not sent, so changing that type repeats the same query.
        params.AddChild("p_state", "stock");
        params.AddChild("pickup_batch", supplier.str());
    } else {
        // Other legs get no lines from stock, and the lines they have stay.
        return;
    }
    params.AddChild("strict", "1");
    params.AddChild("tos", "w|d");
    params.AddChild("rz_query_type", "change_id");
    (void)SendQuery("/api/queryRZTOrder", kLines, &params, 0, 40, kFlagQuiet);
}

void CRZTMSTOrderTaskDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    // The T orders in stock replace the lines, each a new line carrying its T order.
    if (list != nullptr && rows != nullptr && list->name == kLines && Editable()) {
        // Only the reply at offset 0 starts the list anew. A further one, say at offset 40, is
        // added below; clearing there too would leave just the last batch.
        if (offset == 0)
            ClearLines();
        AddTOrderLines(*rows);
        return;
    }
    // Other lists, and the lines of a form that is not editable, take the base class's way, which
    // does not replace them with new lines here.
    CRZTMSDispatchDlg::FillListFromReply(list, rows, offset);
}

void CRZTMSTOrderTaskDlg::RunLineAction(int id)
{
    // An order task has no per-line paths: 拒收 asks its remark and goes no further.
    if (id != kCmdReject)
        return;
    CString remark;
    (void)AskRejectRemark(this, remark);
}

void CRZTMSTOrderTaskDlg::PrepareAddedLine(CRZTable& line) const
{
    CRZTMSDispatchDlg::PrepareAddedLine(line);
    // Set after the base has prepared the line, so the line's own mileage starts out as the T
    // order's.
    line.SetValue("r_mileage", line.GetValue("mileage"));
}

void CRZTMSTOrderTaskDlg::ConfigurePicker(DialogOpenArgs& args)
{
    args.mode = 14;
    const CSize size = FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    // Type "t" carries no T orders, so it is not passed on as a filter.
    if (const CString business = GetItemValue(kTable, "b_t"); business != "t")
        args.SetField("b_t", business);
    args.SetField("t_t", GetItemValue(kTable, "t_t"));
    args.SetField("supplier", GetItemValue(kTable, "supplier"));
    // The bit is added to the options already set, not put in their place.
    if (m_legMode != 0)
        args.options |= 2U;
}

std::vector<CString> CRZTMSTOrderTaskDlg::LineTotalFees() const
{
    // LayoutForm hangs the same two fees under "r_total_fee" as its addends, so the two lists
    // belong together.
    return {"r_freight", "r_other_fee"};
}

std::vector<CString> CRZTMSTOrderTaskDlg::SavedLineCells() const
{
    return {"r_piece", "r_weight", "r_volume", "r_other_fee", "r_freight", "r_other_fee_remark", "r_remark"};
}

void CRZTMSTOrderTaskDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kLines)
        return;
    // Only the type of the named columns changes. The loop goes over the columns the list really
    // has, so a name that its layout leaves out does no harm.
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "r_price_type")
            column->type = "combo";
        else if (column->name == "r_price" || column->name == "r_freight" || column->name == "r_other_fee" ||
                 column->name == "r_other_fee_remark")
            column->type = "edit";
    }
}
