// The branch's fuel cards on the record store, with their operations: a card registered, handed
// out, lost, returned, taken back, topped up or fuelled is the stored card changed, and each
// hand-over and each movement of money is an operation booked against the card's number, so that
// the card list, the operation list and the order forms' card look-ups read what was done.

#include "tests/support/FakeServiceOilCards.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace oil_cards
{

using Record = FakeRecordStore::Record;
using master_store::Utf8;
using store_replies::Field;

// An operation as the service books it: by the clerk, on the card's company and holder.
Record Operation(const Record& card, const std::string& kind, const std::string& recharge,
                 const CAPPParamItem& sent)
{
    // The sent date is used twice: as the operation's own date and, with a fixed time of day
    // added, as its creation time.
    const std::string date = sent.GetChildValue("op_date");
    // The amount is the balance of the card passed in. CardOperation passes the card as changed,
    // so a recharge of 50.00 on 100.00 books an amount of 150.00 and a recharge_amount of 50.00.
    return {{"number", Field(card, "number")},
            {"origin", Field(card, "origin")},
            {"company", Field(card, "company")},
            {"user", Field(card, "user")},
            {"vehicle_number", Field(card, "vehicle_number")},
            {"oil_card_op_type", kind},
            {"amount", Field(card, "balance")},
            {"recharge_amount", recharge},
            {"refund", "0.00"},
            {"op_date", date},
            {"is_closed", "0"},
            {"is_invalid", "0"},
            {"op_name", Utf8(u8"王晓明")},
            {"department_id", Field(card, "department_id")},
            {"remark", sent.GetChildValue("remark")},
            {"created_time", date + " 09:30:00"}};
}

// These two requests only read; OilCardAnswer tries them before any path that changes something.
const std::vector<StoreLookupList> kCardLists = {
    {"/api/queryOilCard",
     &kOilCardRecords,
     {"id", "state", "oil_card_type", "company", "master_number"},
     {"number", "origin", "user", "vehicle_number"}},
    {"/api/queryOilCardOp", &kOilCardOperationRecords, {"id", "oil_card_op_type"}, {"number"}},
};

std::string Refused(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", Utf8(message));
}

// What an operation on a card changes on it, and the operation it books ("" books none).
struct CardStep {
    // Only the fields to write over the card; those not named here are left out of the update.
    Record changes;
    std::string booked;
};

// The card's new state and holder after the operation; money moves as the service books it.
std::string CardOperation(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // Only the first item is worked on, so an operation concerns one card per request.
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kOilCardRecords, "items");
    const std::string id = posted->GetChildValue("id");
    const std::optional<Record> held = store.Find(kOilCardRecords, id);
    if (!held)
        return FakeRecordStore::UnknownRecord(kOilCardRecords, id);
    // Money is reckoned in whole cents, so sums and the balance test are exact. The figures come
    // from the card as held before the change.
    const long long balance = store_amounts::Cents(Field(*held, "balance"));
    const long long amount = store_amounts::Cents(posted->GetChildValue("recharge_amount"));
    CardStep step;
    if (path == "/api/useOilCard") {
        step.changes = {{"state", "used"}};
        // Each holder field is written even when it was not sent, so a new hand-over leaves
        // nothing of the previous holder in them.
        for (const char* field : {"user", "user_phone", "left_deposit", "vehicle_number"})
            step.changes[field] = posted->GetChildValue(field);
        step.booked = "used";
    } else if (path == "/api/lostOilCard" || path == "/api/unlostOilCard") {
        // The loss is a flag beside the state, so a card reported lost and found again still has
        // the state it had. Neither step books an operation.
        step.changes = {{"is_lost", path == "/api/lostOilCard" ? "1" : "0"}};
    } else if (path == "/api/returnOilCard") {
        step.changes = {{"state", "returned"}};
        step.booked = "returned";
    } else if (path == "/api/unreturnOilCard") {
        // Undoing a return sets the card to "hold" and books nothing; the operation booked by the
        // return stays in the list.
        step.changes = {{"state", "hold"}};
    } else if (path == "/api/backOilCard") {
        // Taking a card back empties its user, phone and vehicle, whereas a return changes the
        // state alone.
        step.changes = {{"state", "take_back"}, {"user", ""}, {"user_phone", ""}, {"vehicle_number", ""}};
        step.booked = "take_back";
    } else if (path == "/api/rechargeOilCard") {
        // Two figures rise together: the balance, which fuelling lowers again, and the recharge
        // total, which it does not touch. With a balance of 20.00 and a total of 300.00, a
        // recharge of 50.00 gives 70.00 and 350.00.
        step.changes = {
            {"balance", store_amounts::Money(balance + amount)},
            {"recharge", store_amounts::Money(store_amounts::Cents(Field(*held, "recharge")) + amount)}};
        step.booked = "recharge";
    } else if (path == "/api/fuelOilCard") {
        // The service books fuel only with its amount and date, and never beyond the balance.
        for (const char* field : {"recharge_amount", "op_date", "vehicle_number", "remark"})
            if (posted->FindChild(field) == nullptr)
                return FakeRecordStore::MissingField(kOilCardRecords, field);
        // The loop above asks only that the fields are present, so an empty one passes it. The
        // amount and the date must also have a usable value; the vehicle and the remark may stay
        // empty.
        if (amount <= 0 || posted->GetChildValue("op_date").empty())
            return Refused(u8"加油金额或日期有误");
        // An amount equal to the balance is allowed and leaves the card at zero. These refusals
        // return before the update, so neither the card nor the operation list changes.
        if (amount > balance)
            return Refused(u8"卡内余额不足");
        step.changes = {{"balance", store_amounts::Money(balance - amount)}};
        step.booked = "fuel";
    }
    (void)store.Update(kOilCardRecords, id, step.changes);
    // Read again after the update, as both the booked operation and the reply must show the new
    // balance and state.
    const Record card = *store.Find(kOilCardRecords, id);
    if (!step.booked.empty()) {
        // Only these two kinds move money. The others book "0.00", even if the request carried a
        // recharge_amount.
        const bool moved = step.booked == "recharge" || step.booked == "fuel";
        const Record entry =
            Operation(card, step.booked, moved ? posted->GetChildValue("recharge_amount") : "0.00", *posted);
        (void)store.Insert(kOilCardOperationRecords, *store_replies::NodeOf(entry));
    }
    return store_replies::RecordsReply(store, {card});
}

// A refund books against its recharge; a closed recharge takes none.
std::string Refund(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kOilCardOperationRecords, "items");
    const std::string id = posted->GetChildValue("id");
    const std::optional<Record> operation = store.Find(kOilCardOperationRecords, id);
    if (!operation)
        return FakeRecordStore::UnknownRecord(kOilCardOperationRecords, id);
    // The id names an operation, not a card, so its kind has to be checked: a hand-over or a
    // fuelling cannot be refunded.
    if (Field(*operation, "oil_card_op_type") != "recharge")
        return Refused(u8"只能对充值记录返款");
    if (Field(*operation, "is_closed") == "1")
        return FakeRecordStore::OutOfOrder(kOilCardOperationRecords, Field(*operation, "number"));
    // Refunds add up on the recharge's own record: 20.00 refunded earlier and 5.00 sent now are
    // stored as 25.00. No new operation is booked and the card is not touched.
    const long long refunded = store_amounts::Cents(Field(*operation, "refund")) +
                               store_amounts::Cents(posted->GetChildValue("refund"));
    (void)store.Update(kOilCardOperationRecords, id, Record{{"refund", store_amounts::Money(refunded)}});
    return store_replies::RecordsReply(store, {*store.Find(kOilCardOperationRecords, id)});
}

// Writes the same fields over every record the request names, whatever its item says. No check is
// handed to ChangeAll, so the record's present state is no ground for refusal. The lambda may hold
// fields by reference, since it is used only during this call.
std::string Mark(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                 const Record& fields)
{
    return master_store::ChangeAll(store, table, params,
                                   [&fields](const Record&, const CAPPParamItem&) { return fields; });
}

} // namespace oil_cards

std::string OilCardAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace oil_cards;
    // An empty answer tells the caller that the request is not for the cards; the same holds for
    // the end of the function.
    if (path.find("OilCard") == std::string::npos)
        return {};
    // An empty text from the look-up means that the path is neither of the two lists, and the
    // search goes on.
    if (std::string listed = store_lookups::Answer(store, kCardLists, path, params); !listed.empty())
        return listed;
    // The fields given here go with the insert for a new card; the update below passes none.
    if (path == "/api/insertOilCard")
        return store_saves::Insert(store, kOilCardRecords, params,
                                   {{"department_id", "12"},
                                    {"department_name", Utf8(u8"杭州顺达物流")},
                                    {"is_invalid", "0"},
                                    {"created_time", "2026-12-19 10:00:00"}});
    if (path == "/api/updateOilCard")
        return store_saves::Update(store, kOilCardRecords, params);
    if (path == "/api/deleteOilCard")
        return master_store::RemoveAll(store, kOilCardRecords, params);
    if (path == "/api/disableOilCard")
        return Mark(store, kOilCardRecords, params, {{"state", "disabled"}});
    // Enabling puts the card to "hold", whatever state it had before it was disabled.
    if (path == "/api/enableOilCard")
        return Mark(store, kOilCardRecords, params, {{"state", "hold"}});
    if (path == "/api/invalidOilCardOp")
        return Mark(store, kOilCardOperationRecords, params, {{"is_invalid", "1"}});
    // Despite the paths' wording, these mark operations and not cards: the flag set here is the
    // one Refund tests before it takes money back.
    if (path == "/api/closeOilCard" || path == "/api/uncloseOilCard")
        return Mark(store, kOilCardOperationRecords, params,
                    {{"is_closed", path == "/api/closeOilCard" ? "1" : "0"}});
    if (path == "/api/refundOilCard")
        return Refund(store, params);
    // Every path listed here needs its own branch in CardOperation. One without it would change
    // nothing there, book nothing and still be answered with the card, as if it had been done.
    for (const char* operation :
         {"/api/useOilCard", "/api/lostOilCard", "/api/unlostOilCard", "/api/returnOilCard",
          "/api/unreturnOilCard", "/api/backOilCard", "/api/rechargeOilCard", "/api/fuelOilCard"})
        if (path == operation)
            return CardOperation(store, path, params);
    return {};
}
