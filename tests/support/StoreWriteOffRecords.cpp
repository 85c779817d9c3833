/*
 * Keeps a record of each write-off together with the money fields it changed, so that it can be
 * given back later. The records about to change are watched first, then the write-off is applied,
 * and Since() compares the watched copies with what the store holds now. RecordWriteOff() stores
 * the record and one move for each difference; GiveBackWriteOff() finds those moves again and
 * takes them off the documents' present amounts. As there are two record tables, a move is tied to
 * its record by table name and id together.
 */
#include "tests/support/StoreWriteOffRecords.h"

#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cctype>

// The table's name is written into each move as "record_table" and searched for when a write-off
// is given back, so both steps must use the same table.
const StoreTable kWriteOffRecordRecords = {"rz_verification_record", "核销记录",
                                           "api_queryRZVerification.json"};
const StoreTable kWriteOffRecordV1Records = {"rz_verification_record_v1", "核销记录",
                                             "api_v1_verification_query.json"};

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::U8;

// What a write-off moved: one record of this table for each field it changed.
const StoreTable kWriteOffMoveRecords = {
    "rz_verification_move",
    "核销变动",
    nullptr,
    nullptr,
    "",
    nullptr,
    nullptr,
    {"record_table", "record_id", "table_name", "target_id", "field", "cents"},
    1};

// An amount, signed or not.
bool IsAmount(const std::string& text)
{
    // One leading minus is taken off before the amount is read, so "-12.50" is judged as "12.50".
    // The cents read are dropped; the verdict alone is used.
    long long cents = 0;
    return store_amounts::ReadAmount(!text.empty() && text.front() == '-' ? text.substr(1) : text, cents);
}

// A money field as the store writes it: the records' amounts carry their cents (a flag, "0" or
// "1", carries none).
bool IsMoney(const std::string& text)
{
    // The test goes by the text and not by the field's name: an id such as "73101" fails for want
    // of a point.
    return text.find('.') != std::string::npos && IsAmount(text);
}

// The fee's word where the page sends none: the fee menus' words.
std::string FeeWordOf(const std::string& fee)
{
    static constexpr std::pair<const char*, const char8_t*> kWords[] = {
        {"prepay", u8"现付"},
        {"receipt_pay", u8"回付"},
        {"collect", u8"到付"},
        {"monthly", u8"月结"},
        {"oil_card", u8"油卡"},
        {"owed", u8"欠付"},
        {"card", u8"打卡"},
        {"rebate", u8"回扣"},
        {"collection_fee", u8"代收货款"},
        {"c_collection_fee", u8"代收货款"},
        {"c_collect", u8"代收运费"},
        {"damaged_fee", u8"货损"},
        {"increase_fee", u8"增款"},
        {"decrease_fee", u8"减款"},
        {"taxes", u8"税额"},
        {"insurance", u8"保费"},
        {"total_fee", u8"费用"},
        {"receivable", u8"应收"},
        {"payable", u8"应付"},
        {"order_fee", u8"运费"},
        {"freight", u8"运费"},
    };
    // A fee under "d_" shares the word of the bare fee: "d_prepay" is looked up as "prepay". Names
    // such as "damaged_fee" do not start with "d_" and stay whole. The full name is compared too,
    // and a fee not listed gets an empty word.
    const std::string bare = fee.rfind("d_", 0) == 0 ? fee.substr(2) : fee;
    for (const auto& [name, word] : kWords)
        if (fee == name || bare == name)
            return U8(word);
    return {};
}

// The first of the fields the document carries.
std::string FirstOf(const Record& document, std::initializer_list<const char*> fields)
{
    // The order of the names is their priority, and a field held but empty is passed over like a
    // missing one.
    for (const char* field : fields)
        if (std::string value = Field(document, field); !value.empty())
            return value;
    return {};
}

std::string AccountSetName(FakeRecordStore& store, const std::string& id)
{
    if (id.empty())
        return {};
    const std::optional<Record> set = store.Find(kAccountSetRecords, id);
    return set ? Field(*set, "name") : std::string();
}

} // namespace

std::string WriteOffKindOf(const std::string& table)
{
    std::string kind = table;
    // Lowering the case comes first so that the prefix test below matches: "RZ_CUSTOMER_BILL"
    // becomes "customer_bill", while "WMS_BILL" keeps its prefix as "wms_bill". The unsigned char
    // parameter matters because tolower is undefined for negative values.
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kind.rfind("rz_", 0) == 0 ? kind.substr(3) : kind;
}

const StoreTable& WriteOffRecordTableOf(const std::string& path)
{
    return path.rfind("/api/v1/", 0) == 0 ? kWriteOffRecordV1Records : kWriteOffRecordRecords;
}

// Call this before the write-off changes the record, as the copy taken here is the "before" of
// Since(). The table is kept by address and must outlive this object. Watch a record once: a
// second copy would report the same moves twice, and they would be given back twice.
void WriteOffMoves::Watch(const StoreTable& table, const std::string& id)
{
    if (std::optional<Record> held = m_store.Find(table, id))
        m_watched.push_back({&table, std::move(*held)});
}

// The conditions are applied now and not again, so a record that comes to match them later is not
// watched.
void WriteOffMoves::Watch(const StoreTable& table, const std::vector<FakeRecordStore::Condition>& where)
{
    for (Record& held : m_store.Query(table, where))
        m_watched.push_back({&table, std::move(held)});
}

std::vector<WriteOffMove> WriteOffMoves::Since() const
{
    std::vector<WriteOffMove> moves;
    for (const Watched& watched : m_watched) {
        const std::string id = Field(watched.before, "id");
        const std::optional<Record> after = m_store.Find(*watched.table, id);
        if (!after)
            continue;
        for (const auto& [field, value] : *after) {
            const std::string before = Field(watched.before, field);
            // Passes over fields that did not change, values that are not money and fields that
            // held other text before. A field that was empty is let through and marked as made by
            // the write-off.
            if (value == before || !IsMoney(value) || (!before.empty() && !IsAmount(before)))
                continue;
            const long long cents = store_amounts::Cents(value) - store_amounts::Cents(before);
            // The texts may differ while the amount is the same, as with "5" and "5.00"; that is
            // no move. A fall from "120.00" to "80.00" is kept as -4000.
            if (cents != 0)
                moves.push_back({watched.table->name, id, field, cents, before.empty()});
        }
    }
    return moves;
}

// Rules chosen where the program does not say: the record names the booking target sent with the
// write-off, else the document's party; the fee by the word sent, else the fee menus' word; the
// write-off day sent, else now; money in for a receivable, out for a payable, unless a direction
// is sent.
std::string RecordWriteOff(FakeRecordStore& store, const std::string& path, const WriteOffOf& writeOff,
                           const std::vector<WriteOffMove>& moves)
{
    // Stands in when nothing was sent, so the reads below need no null check and each finds an
    // empty value.
    const CAPPParamItem empty;
    const CAPPParamItem& sent = writeOff.sent != nullptr ? *writeOff.sent : empty;
    const Record& document = writeOff.document;
    Record made;
    for (const char* field : {"fee_name", "payment_type", "accounting_dir", "accounting_voucher",
                              "receiver_name", "remark", "account_set_name", "op_time"})
        if (const std::string value = sent.GetChildValue(field); !value.empty())
            made[field] = value;
    made["bill_id"] = Field(document, "id");
    made["bill_number"] = FirstOf(document, {"number", "order_number", "t_number"});
    // Reads the bill number set just above, so it has to stay after it.
    made["s_number"] =
        writeOff.table == "RZ_SHIPPING_ORDER" ? made["bill_number"] : Field(document, "s_number");
    made["c_bill_number"] = FirstOf(document, {"c_bill_number", "carrier_number"});
    made["bill_type"] = WriteOffKindOf(writeOff.table);
    made["bill_time"] =
        FirstOf(document, {"accept_date", "dispatch_time", "statement_date", "end_date", "created_time"});
    made["bill_customer"] = sent.GetChildValue("target");
    if (made["bill_customer"].empty())
        made["bill_customer"] = FirstOf(document, {"consignor_name", "customer_name", "carrier_name",
                                                   "supplier_name", "station_name", "driver_name"});
    made["department_id"] = FirstOf(document, {"department_id"});
    made["department_name"] = FirstOf(document, {"department_name"});
    made["fee_type"] = writeOff.fee;
    if (made["fee_name"].empty())
        made["fee_name"] = FeeWordOf(writeOff.fee);
    if (made["account_set_name"].empty())
        made["account_set_name"] = AccountSetName(store, sent.GetChildValue("account_set_id"));
    made["amount"] = store_amounts::Money(writeOff.cents);
    if (made["accounting_dir"].empty())
        made["accounting_dir"] = writeOff.receivable ? "in" : "out";
    // Any direction other than exactly "out" books the money as in. A payable of 5000 cents with
    // no direction sent gets 0 in and 5000 out; with "in" sent, the two are the other way round.
    const bool out = made["accounting_dir"] == "out";
    made["in"] = store_amounts::Money(out ? 0 : writeOff.cents);
    made["out"] = store_amounts::Money(out ? writeOff.cents : 0);
    // Set before the write-off day, which falls back to this same stamp when none was sent.
    made["created_time"] = store_replies::NowText();
    if (made["op_time"].empty())
        made["op_time"] = made["created_time"];
    made["op_name"] = U8(u8"张三");
    made["is_invalid"] = "0";
    const StoreTable& records = WriteOffRecordTableOf(path);
    // The record goes in ahead of its moves, because each of them carries the id the store gives
    // it here.
    const std::optional<Record> stored = store.Insert(records, *store_replies::NodeOf(made));
    const std::string id = stored ? Field(*stored, "id") : std::string();
    for (const WriteOffMove& move : moves)
        (void)store.Insert(kWriteOffMoveRecords,
                           *store_replies::NodeOf({{"record_table", records.name},
                                                   {"record_id", id},
                                                   {"table_name", move.table},
                                                   {"target_id", move.id},
                                                   {"field", move.field},
                                                   {"cents", std::to_string(move.cents)},
                                                   {"made", move.made ? "1" : "0"}}));
    return id;
}

// The moves stay stored and the record itself is not marked here, so a second call for the same
// record would take the amounts off again; the caller has to see that it runs once.
bool GiveBackWriteOff(FakeRecordStore& store, const StoreTable& recordTable, const Record& record)
{
    const std::vector<Record> moves = store.Query(
        kWriteOffMoveRecords, {{"record_table", {recordTable.name}}, {"record_id", {Field(record, "id")}}});
    for (const Record& move : moves) {
        const std::string name = Field(move, "table_name");
        // A table description made from the stored name alone. It points into the string above,
        // which must live until the update below is done.
        const StoreTable table = {name.c_str(), ""};
        const std::string id = Field(move, "target_id");
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            continue; // the document is gone (deleted since); nothing to give back to
        const std::string field = Field(move, "field");
        // Works from the present amount instead of putting the old one back, so that later
        // write-offs keep their effect. If a move of -4000 took a field from 120.00 to 80.00 and
        // another write-off then brought it to 50.00, giving back the first leaves 90.00.
        const long long back =
            store_amounts::Cents(Field(*held, field)) - std::atoll(Field(move, "cents").c_str());
        // A field the write-off made (an open part the service works out while none is kept) goes again.
        (void)store.Update(table, id,
                           Record{{field, Field(move, "made") == "1" ? "" : store_amounts::Money(back)}});
    }
    // Tells whether the record had any moves, not whether a document was changed: it is true even
    // when the documents are all gone.
    return !moves.empty();
}
