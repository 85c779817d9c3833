// SMS for the dialog's order: the template lookup behind the "sms_type" and "sms_receiver"
// items, and command 1929, which asks for the message type and receiver and then has the
// service compose and address the messages.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Pairs a record table with the order type sent to the service. Tables not listed here send
// neither order id nor order type.
struct SmsOrderTable {
    const char* table;
    const char* orderType;
};
constexpr SmsOrderTable kSmsOrderTables[] = {{"RZ_TRANSPORT_ORDER", "transport_order"},
                                             {"RZ_TRANSFER_ORDER", "transfer_order"},
                                             {"RZ_DRAYAGE_ORDER", "drayage_order"}};

void AddSmsReceiver(CAPPParamItem& receivers, const CString& id)
{
    receivers.AddObject("item")->AddChild("id", id.str());
}

} // namespace

// Sends up to two quiet queries, both naming kSmsContentItem: one by type alone when the type is a
// fixed one, and one by type and receiver when a receiver is filled in. With neither, nothing is
// sent.
void CMyDialog::QuerySmsTemplate()
{
    const CControlItem* typeItem = FindItem("sms_type");
    if (typeItem == nullptr)
        return;
    const std::string type = typeItem->GetValue().str();
    // The department comes from the record here, whereas SendOrderSMS sends the session's current
    // one.
    const std::string department = m_record.GetValue("department_id").str();
    if (IsFixedSmsType(type.c_str())) {
        CAPPParamItem params;
        params.AddChild("sms_type", type);
        params.AddChild("department_id", department);
        (void)SendQuery(kSmsTemplateQueryPath, kSmsContentItem, &params, 0, 1, kFlagQuiet);
    }
    const CControlItem* receiverItem = FindItem("sms_receiver");
    const CString receiver = receiverItem != nullptr ? receiverItem->GetValue() : CString();
    if (!receiver.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("sms_type", type);
        params.AddChild("sms_receiver", receiver.str());
        params.AddChild("department_id", department);
        (void)SendQuery(kSmsTemplateQueryPath, kSmsContentItem, &params, 0, 1, kFlagQuiet);
    }
}

// Runs the choice dialog, builds one request item from the answer and the record, collects the
// receivers and posts it. Leaving the dialog with anything but IDOK sends nothing.
void CMyDialog::SendOrderSMS()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 520, 380);
    args.SetField("table_name", m_tableName);
    CRZTable chosen;
    if (OpenDialogModal("CSendSMSDlg", args, &chosen) != IDOK)
        return;

    CAPPParamItem request;
    // The request nests as items, then a single item, which carries the fields and the receiver
    // array.
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    // An empty type or receiver still goes: the service answers for what it cannot send.
    item->AddChild("sms_type", chosen.GetValue("sms_type").str());
    item->AddChild("sms_receiver", chosen.GetValue("sms_receiver").str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    for (const SmsOrderTable& order : kSmsOrderTables) {
        if (m_tableName == order.table) {
            item->AddChild("order_id", m_record.GetValue("id").str());
            item->AddChild("order_type", order.orderType);
        }
    }
    if (const CControlItem* abnormal = FindItem("abnormal_descr")) {
        std::string text = abnormal->GetValue().str();
        // Trimmed first, so a description of blanks alone is left out.
        TrimString(text);
        if (!text.empty())
            item->AddChild("abnormal_descr", text);
    }

    // The receivers depend on the table: a transfer order gives its own shipping_order_id, a
    // drayage order every grid row, a transport order or customer only the ticked rows. Customers
    // are sent by id, the others by shipping_order_id.
    CAPPParamItem* receivers = item->AddArray("receiver");
    if (m_tableName == "RZ_TRANSFER_ORDER") {
        AddSmsReceiver(*receivers, m_record.GetValue("shipping_order_id"));
    } else if (const CMyListCtrl* grid = GetMainListControl()) {
        const bool everyRow = m_tableName == "RZ_DRAYAGE_ORDER";
        const bool tickedRows = m_tableName == "RZ_TRANSPORT_ORDER" || m_tableName == "RZ_CUSTOMER";
        const char* field = m_tableName == "RZ_CUSTOMER" ? "id" : "shipping_order_id";
        for (int pos = 0; (everyRow || tickedRows) && pos < grid->GetItemCount(); ++pos) {
            // Positions run from 0 to the item count, but records and ticks are looked up by row
            // id, so each position is translated first.
            const int rowId = grid->GetRowId(pos);
            const CRZTable* row = grid->GetItemData(rowId);
            if (row == nullptr || (tickedRows && grid->GetCheck(rowId, 0) == 0))
                continue;
            AddSmsReceiver(*receivers, row->GetValue(field));
        }
    }
    // With no receiver, for instance when no row is ticked or the table is none of the four, the
    // request is dropped unsent.
    if (receivers->children.empty())
        return;
    (void)PostSave(kSmsSendPath, "", &request, 0);
}
