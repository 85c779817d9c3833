// The tracking view of a waybill: the reply's events regrouped per transport leg and written
// as one multi-line text into the form item "track_info".

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The fields a leg's group keeps of its first event.
constexpr const char* kGroupFields[] = {"order_type",  "transport_type", "vehicle_number",
                                        "driver_name", "driver_phone",   "number"};

// The label of a leg by its order and transport type; empty for the other kinds.
std::string LegLabel(const CAPPParamItem& leg, bool customVariant)
{
    const std::string orderType = GetParamValue(&leg, "order_type");
    const std::string transportType = GetParamValue(&leg, "transport_type");
    // Only the exact value "throuth" gives the first label; any other transport_type, an empty one
    // too, gives the second.
    if (orderType == "transport")
        return transportType == "throuth" ? Utf8(u8"【直送】") : Utf8(u8"【零担】");
    if (orderType == "transfer")
        return customVariant ? Utf8(u8"【运输单】") : Utf8(u8"【中转】");
    if (orderType == "drayage" || orderType == "delivery" || orderType == "pickup")
        return transportType == "pickup" ? Utf8(u8"【提货】") : Utf8(u8"【送货】");
    return {};
}

// Writes one leg's events in list order. Events of type "track" give their descr alone; other
// types give a line of type description and time, with descr on the next line. An op_time of 08:00
// ends the first line in "时间:08:00".
void AppendEvents(const CAPPParamItem& leg, std::string& text)
{
    const CAPPParamItem* events = leg.FindChild("track_item");
    if (events == nullptr)
        return;
    for (const auto& event : events->children) {
        const std::string opType = GetParamValue(event.get(), "op_type");
        // An event without a type is skipped even if it has a descr.
        if (opType.empty())
            continue;
        const std::string descr = GetParamValue(event.get(), "descr");
        if (opType == "track") {
            if (!descr.empty())
                text += descr + "\r\n";
            continue;
        }
        text += DialogEnvironment().GetConstantDescr("track_type", CString(opType)).str();
        text += Utf8(u8"时间");
        const std::string opTime = GetParamValue(event.get(), "op_time");
        if (!opTime.empty())
            text += ":" + opTime;
        text += "\r\n";
        if (!descr.empty())
            text += descr + "\r\n";
    }
}

} // namespace

// Rebuilds the list in place, one group per order id and order type, in order of first appearance.
// Events keyed 7_transport, 8_pickup, 7_transport become two groups, the first holding two events.
void CMyDialog::GroupTrackItems(CAPPParamItem* list)
{
    if (list == nullptr)
        return;
    // The map finds a group by its key, while holder owns the groups and keeps their order. The
    // map's raw pointers stay valid as holder grows, since the groups themselves live on the heap.
    std::map<std::string, CAPPParamItem*> groups;
    std::vector<std::unique_ptr<CAPPParamItem>> holder;
    while (!list->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(list->PopFirstChild());
        // The type is part of the key so that orders of different types with the same id stay
        // apart.
        const std::string key =
            GetParamValue(row.get(), "order_id") + "_" + GetParamValue(row.get(), "order_type");
        // A reference into the map: a new key starts as null, and setting group below stores the
        // new group for later events.
        CAPPParamItem*& group = groups[key];
        if (group == nullptr) {
            auto created = std::make_unique<CAPPParamItem>();
            created->name = "item";
            for (const char* field : kGroupFields)
                created->AddChild(field, GetParamValue(row.get(), field));
            group = created.get();
            holder.push_back(std::move(created));
        }
        CAPPParamItem* events = group->FindChild("track_item");
        if (events == nullptr)
            events = group->AddChild("track_item", "");
        row->name = "item";
        // The row leaves its unique_ptr here, so that the tree and not this loop frees it.
        events->AppendChild(row.release());
    }
    for (auto& group : holder)
        list->AppendChild(group.release());
}

void CMyDialog::ShowTrackInfo(CAPPParamItem* rows)
{
    if (rows == nullptr)
        return;
    // Has to come first, because the loop reads legs with their track_item children. It also means
    // the caller's tree is regrouped afterwards.
    GroupTrackItems(rows);
    const bool customVariant = DialogEnvironment().GetUserType() == "custom";
    std::string text;
    for (const auto& leg : rows->children) {
        text += leg->FindChild("t_number") != nullptr ? GetParamValue(leg.get(), "t_number")
                                                      : GetParamValue(leg.get(), "number");
        const std::string label = LegLabel(*leg, customVariant);
        const std::string vehicle = GetParamValue(leg.get(), "vehicle_number");
        const std::string driver = GetParamValue(leg.get(), "driver_name");
        const std::string phone = GetParamValue(leg.get(), "driver_phone");
        text += label;
        if (!vehicle.empty())
            text += Utf8(u8"车牌：") + vehicle + "    ";
        if (!driver.empty())
            text += Utf8(u8"司机：") + driver + "    ";
        if (!phone.empty())
            text += Utf8(u8"电话：") + phone;
        if (!label.empty() || !vehicle.empty() || !driver.empty() || !phone.empty())
            text += "\r\n";
        AppendEvents(*leg, text);
        // The text before this already ends its own line when there is a header or an event, so
        // this leaves an empty line between legs.
        text += "\r\n";
    }
    CControlItem* target = FindItem("track_info");
    if (target == nullptr && !m_tableName.IsEmpty())
        target = FindItemIn(m_tableName, "track_info");
    if (target == nullptr)
        return;
    const CString signer = m_record.GetValue("receipt_signer");
    // The whole signature block depends on the signer: without one, the id number and the date are
    // not shown either.
    if (!signer.IsEmpty()) {
        text += Utf8(u8"\r\n[签收信息]\r\n签收人：") + signer.str();
        if (const CString idNumber = m_record.GetValue("receipt_signer_idnumber"); !idNumber.IsEmpty())
            text += Utf8(u8"\r\n签收人身份证号：") + idNumber.str();
        if (const CString date = m_record.GetValue("receipt_sign_date"); !date.IsEmpty())
            text += Utf8(u8"\r\n签收日期：") + date.str();
    }
    target->SetValue(CString(text));
    // Comes after SetValue, so that text filled in by the program does not count as an edit.
    target->SetModified(FALSE);
}
