// The embedded warehouse order form: its command dispatcher, completing and un-completing the
// order, deleting a goods line, changing the stock-in date, printing and closing the host.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

// "items" -> "item" -> the fields, every value text.
void AddActionItem(CAPPParamItem& request, std::initializer_list<std::pair<const char*, CString>> fields)
{
    // PostOrderAction for order 15, for example, sends items > item > id = "15".
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    for (const auto& [name, value] : fields)
        item->AddChild(name, value.str());
}

// The company's system kind, as the login session gave it; empty before a login.
CString CompanyEdition()
{
    return theTableContainer.m_pSession ? theTableContainer.m_pSession->GetEdition() : CString();
}

constexpr const char* kNoWarehouseWarning = "请选择当前仓储，当前仓库不能为空！";

} // namespace

// Returns 1 for the commands handled here, even when the handler then declines, for instance
// because the user answered no. Other ids go to CMyOrderDlg, so a new command needs its own case
// before the default.
int CRZWMSOrderSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDone:
    case kCmdUndone:
        // Both commands share one path; the flag picks the question and the API path.
        PostOrderAction(id == kCmdDone);
        return 1;
    case kCmdPrintDeliveryNote:
        PrintPreview("wms_delivery_order", CString());
        return 1;
    case kCmdDeleteRow:
    case kCmdDelete:
        DeleteCurrentGoodsLine();
        return 1;
    case kCmdTakeOff:
        OnCommand1543();
        return 1;
    case kCmdCopyLine:
        OnCommand1547();
        return 1;
    case kCmdStockIn:
        OnCommand1552();
        return 1;
    case kCmdStockOut:
        OnCommand1553();
        return 1;
    case kCmdCopyNew:
        CopyGoodsRow();
        return 1;
    case kCmdChangeStockInTime:
        ChangeStockInDate();
        return 1;
    case kCmdPrint:
        PrintPreview(m_printType, CString());
        return 1;
    case kCmdAdd:
        AddGoodsFromPicker();
        return 1;
    case kCmdExit:
        CloseHost();
        return 1;
    case kCmdPrintWaybill:
        PrintPreview("wms_shipping_order", CString());
        return 1;
    default:
        return CMyOrderDlg::OnCommandId(code, id);
    }
}

void CRZWMSOrderSubDlg::OnCommand1543()
{
    if (ownerDialog && DialogEnvironment().GetCurrentWarehouseId().IsEmpty())
        (void)ShowWarning(kNoWarehouseWarning);
}

void CRZWMSOrderSubDlg::OnCommand1547()
{
    if (ownerDialog && DialogEnvironment().GetCurrentWarehouseId().IsEmpty())
        (void)ShowWarning(kNoWarehouseWarning);
}

// Unlike the two command handlers above, this does not depend on ownerDialog. On false the user
// has already been warned, so the caller just stops.
bool CRZWMSOrderSubDlg::CheckCurrentWarehouse()
{
    if (!DialogEnvironment().GetCurrentWarehouseId().IsEmpty())
        return true;
    (void)ShowWarning(kNoWarehouseWarning);
    return false;
}

void CRZWMSOrderSubDlg::PostOrderAction(bool done)
{
    // An order that was not saved yet has no positive id. It is turned away before the question,
    // so the user is not asked about something that cannot be sent.
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    // Only the answer 1 goes on; any other result leaves the order as it is.
    if (AskYesNo(done ? "您是否确认要进行【完成】操作？" : "您是否确认要进行【取消完成】操作？") != 1)
        return;
    CAPPParamItem request;
    AddActionItem(request, {{"id", id}});
    (void)PostSave(m_apiPaths[done ? kPathDone : kPathUndone], m_tableName, &request, 0);
}

// A line that was never saved is dropped locally, a saved one is deleted by request. In the second
// case nothing is removed from the grid or the container here.
void CRZWMSOrderSubDlg::DeleteCurrentGoodsLine()
{
    CControlItem* list = GoodsList();
    CRZTable* record = list ? GetCurrentRecord(list) : nullptr;
    if (!record)
        return;
    // A missing id reads as 0, as does "0", and either marks the line as unsaved.
    if (AtoiClamp(record->GetValue("id").GetString()) == 0) {
        // Never saved: it goes at once, without a question.
        if (CMyListCtrl* grid = GoodsGrid(); grid && grid->GetSelectedItem() != 0)
            (void)grid->DeleteItem(grid->GetSelectedItem());
        // The grid row goes first, since it refers to this record. After RemoveTable the record
        // must not be used again, and the code below does not touch it.
        if (CRZTableContainer* container = FindTableContainer(list->name))
            container->RemoveTable(record);
        // Sales and purchase orders keep a blank line to type into: when the deleted line was the
        // last unsaved one, a new empty row is added.
        if ((m_tableName == "WMS_SALES_ORDER" || m_tableName == "WMS_PURCHASE_ORDER") &&
            CountUnsavedGoodsRows() == 0)
            (void)AppendGoodsRow(list, nullptr);
        // Comes after the removal and the possible blank row, so the totals are taken from the
        // rows that remain.
        UpdateFeeTotals();
        return;
    }
    const INT64 salesLine = AtoiClamp(record->GetValue("wms_sales_order_goods_list_id").GetString());
    if (salesLine != 0 && CountRowsOfSalesOrderLine(salesLine) <= 1) {
        (void)ShowWarning("该商品不能【删除】，可以修改【出库数量】为0！");
        return;
    }
    if (AskYesNo("您确认要【删除】该条记录吗？") != 1)
        return;
    CAPPParamItem request;
    AddActionItem(request, {{"id", record->GetValue("id")}});
    (void)PostDelete(m_apiPaths[kPathDelete], m_mainListName, &request);
}

void CRZWMSOrderSubDlg::ChangeStockInDate()
{
    // Applies to saved incoming orders only; otherwise the command ends without a message.
    if (!IsPositiveIntString(m_record.GetValue("id").str()) || !IsInOrder())
        return;
    CInputDateDlg dialog(this);
    dialog.m_prompt = "入库日期";
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    if (dialog.DoModal() != IDOK)
        return;
    // The id is read and checked again because a modal dialog keeps dispatching messages, and the
    // form's record may have changed while it was open.
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    // The department is the one currently chosen in the environment, not the one stored in the
    // order's record.
    AddActionItem(request, {{"department_id", DialogEnvironment().GetCurrentDepartmentId()},
                            {"id", id},
                            {"op_time", CString(dialog.m_result.c_str())}});
    (void)PostSave("/api/v1/wms/in/time/modify", m_tableName, &request, 0);
}

void CRZWMSOrderSubDlg::CloseHost()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // How deep the form sits decides who is closed: the direct parent for WMS_ORDER or the PSI
    // edition, otherwise the parent's parent.
    if (m_tableName == "WMS_ORDER" || CompanyEdition() == "PSI") {
        // Posted rather than sent, so this command handler returns before the host starts closing
        // and taking this form with it.
        parent->PostMessage(WM_CLOSE);
        return;
    }
    if (CWnd* grandParent = parent->GetParent())
        grandParent->PostMessage(WM_CLOSE);
}
