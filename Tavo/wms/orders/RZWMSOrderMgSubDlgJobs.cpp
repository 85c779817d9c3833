// The state actions the stock-in and stock-out lists run themselves: the ticked orders (or the
// current one) after a question joined from the stored pieces, the warehouse-wide requests and
// the long storage-fee job followed in the progress dialog.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// The command of the storage-fee job: no control carries it, the progress dialog hands it back.

} // namespace

void CRZWMSOrderMgSubDlg::PostChosenOrders(const OrderTest& onChecked, const OrderTest& onCurrent,
                                           const char* oneClosing, const char* severalClosing,
                                           const char* path)
{
    if (m_mainListName.IsEmpty())
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    std::string number;
    bool current = false;
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool isCurrent) {
        current = isCurrent;
        if (!(isCurrent ? onCurrent : onChecked)(record))
            return;
        items->AddChild("item", "")->AddChild("id", record.GetValue("id").str());
        number = record.GetValue("note_number").str();
    });
    if (items->children.empty())
        return;
    // The number is the service's UTF-8 text; it is joined, never used as a format.
    const std::string question =
        current ? "您确认要对单号为" + platform::Utf8ToGbkString(number) + oneClosing
                : "您确认要对选择的" + std::to_string(items->children.size()) + severalClosing;
    if (AskYesNo(question.c_str()) == 1)
        PostSave(path, m_mainListName, &params, 0);
}

void CRZWMSOrderMgSubDlg::PostWarehouseRequest(const char* path)
{
    CAPPParamItem params;
    params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
    PostSave(path, m_mainListName, &params, 0);
}

void CRZWMSOrderMgSubDlg::RunStorageFeeJob(const char* question, const char* path)
{
    if (AskYesNo(question) != 1)
        return;
    // The progress dialog enables the command again when it closes. No control of the pages
    // carries the command, so both steps change nothing today; they stay as the pages specify.
    EnableItemById(kCmdStorageFeeJob, FALSE);
    CAPPParamItem params;
    params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
    CRZProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdStorageFeeJob;
    progress.SetCaptionText("正在处理，请稍后...");
    progress.SetPostRequest(path, &params);
    (void)progress.DoModal();
}
