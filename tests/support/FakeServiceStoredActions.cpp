// The actions on stored records that the program sends without reading more than the code.
//
// Rules the program's requests leave open, chosen plainly:
// - 作废 of a waybill marks the stored waybill invalid; an invalid waybill is not invalidated again;
// - forgetting a remembered input takes every row of its kind holding that value (and, where the
//   row names a consignor, that consignor's); a value the service never remembered, or a kind it
//   keeps no table of, is passed over, as 记忆维护's delete passes over a forgotten row;
// - a layout handed to other accounts is the sender's stored layout of that list, copied to each
//   account as its next version; a list the sender never saved a layout of is refused.

#include "tests/support/FakeServiceStoredActions.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace stored_actions
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kDone = R"({"code":"0","msg":"ok"})";

const StoreStep kInvalidateWaybill = {
    "/api/invalidRZSOrder", &kWaybillRecords, {}, nullptr, {{"is_invalid", "1"}}};

std::string InvalidateWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    for (const std::string& id : store_replies::SentIds(params)) {
        const std::optional<Record> waybill = id.empty() ? std::nullopt : store.Find(kWaybillRecords, id);
        if (waybill && Field(*waybill, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kWaybillRecords, Field(*waybill, "number"));
    }
    // The step refuses a missing id and a waybill the store does not hold, and moves all or none.
    return store.Apply(kInvalidateWaybill, params);
}

const StoreTable* HistoryTableOf(const std::string& type)
{
    const std::string name = "rz_history_" + type;
    for (const StoreTable& table : kHistoryRecords)
        if (name == table.name)
            return &table;
    return nullptr;
}

std::string ForgetInput(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    const StoreTable& noun = kHistoryRecords.front();
    if (sent == nullptr)
        return FakeRecordStore::MissingField(noun, "items");
    const std::string type = sent->GetChildValue("type");
    if (type.empty())
        return FakeRecordStore::MissingField(noun, "type");
    // A station or a warehouse is sent by its "name", a party's field under the field's own name.
    const std::string value =
        sent->FindChild(type) != nullptr ? sent->GetChildValue(type) : sent->GetChildValue("name");
    if (value.empty())
        return FakeRecordStore::MissingField(noun, type);
    const StoreTable* table = HistoryTableOf(type);
    if (table == nullptr)
        return kDone;
    const std::string consignor = sent->GetChildValue("consignor_id");
    for (const Record& row : store.Query(*table, {})) {
        const std::string held = row.count(type) != 0 ? Field(row, type) : Field(row, "name");
        const bool sameConsignor = consignor.empty() || Field(row, "consignor_id").empty() ||
                                   Field(row, "consignor_id") == consignor;
        if (held == value && sameConsignor)
            (void)store.Remove(*table, Field(row, "id"));
    }
    return kDone;
}

std::string HandLayout(FakeRecordStore& store, const std::string& sender, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kUserLayoutRecords, "items");
    for (const CAPPParamItem* copy : sent)
        for (const char* field : {"code", "to_user"})
            if (copy->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kUserLayoutRecords, field);
    for (const CAPPParamItem* copy : sent)
        if (store.Query(kUserLayoutRecords, {{"username", {sender}}, {"code", {copy->GetChildValue("code")}}})
                .empty())
            return FakeRecordStore::UnknownRecord(kUserLayoutRecords, copy->GetChildValue("code"));
    for (const CAPPParamItem* copy : sent) {
        const std::string code = copy->GetChildValue("code");
        const std::string account = copy->GetChildValue("to_user");
        const Record own =
            store.Query(kUserLayoutRecords, {{"username", {sender}}, {"code", {code}}}).front();
        const std::vector<Record> held =
            store.Query(kUserLayoutRecords, {{"username", {account}}, {"code", {code}}});
        CAPPParamItem layout;
        store.WriteRecord(own, layout);
        layout.RemoveChildren("id");
        layout.SetChildValue("username", account);
        layout.SetChildValue(
            "version",
            std::to_string(held.empty() ? 1 : std::atoi(Field(held.front(), "version").c_str()) + 1));
        if (held.empty())
            (void)store.Insert(kUserLayoutRecords, layout);
        else
            (void)store.Update(kUserLayoutRecords, Field(held.front(), "id"), layout);
    }
    return kDone;
}

} // namespace stored_actions

std::string StoredActionAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    using namespace stored_actions;
    if (call.path == "/api/invalidRZSOrder")
        return InvalidateWaybills(store, params);
    if (call.path == "/api/v1/history/delete")
        return ForgetInput(store, params);
    if (call.path == "/api/setUITableUser")
        return HandLayout(store, call.userName, params);
    return {};
}
