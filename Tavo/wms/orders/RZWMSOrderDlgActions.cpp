// The warehouse order editor's actions on a saved order: stock-in and stock-out with a date,
// done and undone, the change of the stock-in time, take-off of all goods and its undoing, and
// closing. Each goes through the save path under the form's tag, so the reply is applied to the
// order and the order is read again.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/forms/ShownInput.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

int CRZWMSOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDone:
        PostDone(true);
        return 1;
    case kCmdUndone:
        PostDone(false);
        return 1;
    case kCmdStockIn:
        StockIn();
        return 1;
    case kCmdStockOut:
        StockOut();
        return 1;
    case kCmdChangeStockInTime:
        ModifyInTime();
        return 1;
    case kCmdAdd:
        AddGoodsFromPicker();
        return 1;
    case kCmdPrintDeliveryNote:
    case kCmdPrintReceivingNote:
    case kCmdPrint:
    case kCmdPrintWaybill:
        PrintNote(id);
        return 1;
    case kCmdExit:
        if (MayDropUnsavedInput())
            PostMessage(WM_CLOSE);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

CString CRZWMSOrderDlg::UnsavedInputQuestion()
{
    if (!m_editNew && !m_editModify)
        return {};
    const CControlItem* form = FindItem(m_tableName);
    bool unsaved = form != nullptr && shown_input::ShowsOtherThanGiven(*form);
    // Lines added, changed or removed on a goods page.
    for (CRZWMSOrderListSubDlg* page : pages) {
        const CControlItem* list =
            page != nullptr && page->GetSafeHwnd() ? page->FindItem(page->m_mainListName) : nullptr;
        unsaved = unsaved || (list != nullptr && (list->modified_count > 0 || list->modified != 0));
    }
    return unsaved ? CString("该单据已修改但还没有保存，您确认要放弃修改并退出吗？") : CString();
}

void CRZWMSOrderDlg::PostOrderAction(const char* path,
                                     std::initializer_list<std::pair<const char*, CString>> fields)
{
    CAPPParamItem request;
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    for (const auto& [name, value] : fields)
        item->AddChild(name, value.str());
    PostSave(path, m_tableName, &request, 0);
}

int CRZWMSOrderDlg::CheckPlannedQuantities()
{
    if (m_record.GetValue("wms_order_state") == "done")
        return 1;
    CRZWMSOrderListSubDlg* page = GetPage(kGoodsItemPage);
    if (!page || !page->GetSafeHwnd())
        return 1;
    CString rows;
    if (page->ValidateRows(rows) == 1)
        return 1;
    const CString question = CString("计划数量和实际数量不符，是否继续？") + rows;
    return AskYesNo(question) == 1 ? 1 : 0;
}

std::string CRZWMSOrderDlg::AskDateTime(const char* caption, const CString& start, bool checkStart)
{
    CInputDateDlg dialog(this);
    dialog.m_prompt = caption;
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    // A planned time starts the entry only when it is a date near today; the in-time as it is.
    if (!checkStart || ValidateDateString(start.str()) == 0)
        dialog.m_record.SetValue("input_date", start);
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.m_result;
}

void CRZWMSOrderDlg::PostDone(bool done)
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    if (AskYesNo(done ? "您是否确认要进行【完成】操作？" : "您是否确认要进行【取消完成】操作？") != 1)
        return;
    PostOrderAction(m_apiPaths[done ? kPathDone : kPathUndone].str().c_str(), {{"id", id}});
}

void CRZWMSOrderDlg::StockIn()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str())) {
        ShowWarning("入库单还没有保存，请保存后再入库！");
        return;
    }
    if (GoodsItemsDue() || !CheckPlannedQuantities())
        return;
    const std::string when = AskDateTime("入库日期", m_record.GetValue("p_op_time"), true);
    const CString id = m_record.GetValue("id");
    if (when.empty() || !IsPositiveIntString(id.str()))
        return;
    PostOrderAction(
        "/api/v1/wms/in/in",
        {{"id", id}, {"in_time", when.c_str()}, {"department_id", m_record.GetValue("department_id")}});
}

void CRZWMSOrderDlg::StockOut()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str())) {
        ShowWarning("出库单还没有保存，请保存后再出库！");
        return;
    }
    if (GoodsItemsDue() || !CheckPlannedQuantities())
        return;
    const std::string when = AskDateTime("出库日期", m_record.GetValue("p_op_time"), true);
    if (when.empty())
        return;
    PostOrderAction("/api/v1/wms/out/out", {{"id", m_record.GetValue("id")}, {"out_time", when.c_str()}});
}

void CRZWMSOrderDlg::ModifyInTime()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()) || m_record.GetValue("order_type") != "in")
        return;
    const std::string when = AskDateTime("入库日期", m_record.GetValue("op_time"), false);
    const CString id = m_record.GetValue("id");
    if (when.empty() || !IsPositiveIntString(id.str()))
        return;
    PostOrderAction("/api/v1/wms/in/time/modify",
                    {{"department_id", DialogEnvironment().GetCurrentDepartmentId()},
                     {"id", id},
                     {"op_time", when.c_str()}});
}

void CRZWMSOrderDlg::TakeOffGoods()
{
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        PostOrderAction("/api/v1/wms/off", {{"id", m_record.GetValue("id")}});
}

void CRZWMSOrderDlg::CancelTakeOff()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    if (AskYesNo("您确认要对该出库单全部商品做取消下架吗？") == 1)
        PostOrderAction("/api/v1/wms/unoff", {{"id", m_record.GetValue("id")}});
}
