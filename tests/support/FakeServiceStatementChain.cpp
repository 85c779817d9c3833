// The customer statement of waybills on the record store. A statement saved from 新建客户对账单
// is stored with the number the service gives it and the lines of the waybills chosen for it;
// each of those waybills then names the statement and is no longer offered by the picker. The
// statement's totals are the sums of its lines, its verified and open amounts change with each
// write-off, and its life cycle moves as the steps below allow.
//
// Rules chosen where the program does not say:
// - the receivable is what the program totals on screen: each line's 回付 + 月结 + 欠付, with the
//   line's fee adjustment, its increase and decrease when the statement says so; a statement's
//   verified amount is what was written off against it, so a change of lines moves its open
//   amount only;
// - the picker offers the waybills accepted by the branch (neither waiting to be accepted nor
//   refused nor cancelled) of the period asked, on no statement yet; 批创建 puts those of each
//   chosen customer (as consignor) on its statement, and makes the statement when there are none;
// - a statement changes its lines only while it waits to be verified; a write-off needs a
//   statement that is neither voided nor closed and an amount above zero and within the open
//   amount;
// - a line owes its 回付 + 月结 + 欠付; a write-off of the receivable goes to the lines in their
//   order, each taking what it still has open, so each line's 已核金额 and 结余 show its part;
// - the list shows the statements made since the samples first, the newest on top, then the
//   samples as the service held them; a statement is stamped with the account that made it (its
//   login under op, its person under op_name) and its time, and with the person who verified it;
// - approval is given to a statement waiting or submitted (the list approves waiting ones), never
//   to one verified, agreed, approved or rejected already;
// - a save or a write-off naming only statements the store does not hold is left to the older
//   answers (the write-off ledger's own samples, whose lines are the sample lines of 61001 as
//   well); one naming some it holds is answered here, unknown ids refused. A step of the list is
//   always answered here: an unknown statement is refused (404), a request naming none (400), a
//   statement out of the step's states (409), and one refused statement moves none.

#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceSettings.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreChangeLog.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

const StoreTable kCustomerStatementRecords = {"rz_shipping_order_statement",
                                              "对账单",
                                              "api_queryRZSOrderStatement.json",
                                              "number",
                                              "DZ",
                                              "statement_state",
                                              "waiting",
                                              {"customer_name"},
                                              61101};

const StoreTable kCustomerStatementLineRecords = {"rz_shipping_order_statement_item",
                                                  "对账明细",
                                                  "api_queryRZSOrderStatementItem.json",
                                                  nullptr,
                                                  "",
                                                  nullptr,
                                                  nullptr,
                                                  {"shipping_order_statement_id", "shipping_order_id"},
                                                  890001};

namespace
{

using Record = FakeRecordStore::Record;

constexpr const char* kLinesList = "RZ_SHIPPING_ORDER_STATEMENT_ITEM";

// The list's steps. The states each leaves are those the list sends the step for (digit forms
// beside the words where the program knows them); a voided statement takes no step but its
// restoring, and a flag step (作废, 停用, 冻结, 结清 and their undoing) is taken once from the
// other value; 启用 and 取消冻结 take a statement whose flag was never set as well, as the list
// sends it. Rules chosen where the program does not say: a statement is verified while it waits
// and taken back while verified or rejected; it is closed whatever its state.
const StoreGuard kNotVoided = {"is_invalid", "1", false};

// A step's value that names the person the request comes from (Signer).
constexpr const char* kSignerMark = "$signer";

const std::vector<GuardedStep> kStatementSteps = {
    {{"/api/verifyRZSOrderStatement",
      &kCustomerStatementRecords,
      {"waiting"},
      "verified",
      {{"is_verified", "1"}, {"verifier", kSignerMark}}},
     {kNotVoided}},
    {{"/api/unverifyRZSOrderStatement",
      &kCustomerStatementRecords,
      {"verified", "reject"},
      "waiting",
      {{"is_verified", "0"}, {"verifier", ""}}},
     {kNotVoided}},
    // The list closes the account of the statement the cursor is on once it is agreed.
    {{"/api/doneRZSOrderStatement",
      &kCustomerStatementRecords,
      {"verified", "approved"},
      "done",
      {{"is_done", "1"}}},
     {kNotVoided}},
    {{"/api/undoneRZSOrderStatement", &kCustomerStatementRecords, {"done"}, "verified", {{"is_done", "0"}}},
     {kNotVoided}},
    {{"/api/submitRZSOrderStatement",
      &kCustomerStatementRecords,
      {"verified", "reject", "0", "4", "5"},
      "w_approve",
      {{"submit_remark", "$sent:remark"}}},
     {kNotVoided}},
    {{"/api/unsubmitRZSOrderStatement", &kCustomerStatementRecords, {"w_approve", "1"}, "verified"},
     {kNotVoided}},
    {{"/api/approveRZSOrderStatement",
      &kCustomerStatementRecords,
      {"waiting", "w_approve", "1"},
      "approved",
      {{"approve_remark", "$sent:approve_remark"}}},
     {kNotVoided}},
    {{"/api/unapproveRZSOrderStatement", &kCustomerStatementRecords, {"approved", "3"}, "w_approve"},
     {kNotVoided}},
    {{"/api/rejectRZSOrderStatement",
      &kCustomerStatementRecords,
      {"waiting", "w_approve", "1"},
      "reject",
      {{"approve_remark", "$sent:approve_remark"}}},
     {kNotVoided}},
    {{"/api/invalidRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_invalid", "1"}}},
     {kNotVoided}},
    {{"/api/uninvalidRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_invalid", "0"}}},
     {{"is_invalid", "1"}}},
    {{"/api/enableRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_deactive", "0"}}},
     {kNotVoided, {"is_deactive", "0", false}}},
    {{"/api/deactivateRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_deactive", "1"}}},
     {kNotVoided, {"is_deactive", "1", false}}},
    {{"/api/freezeRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_hold", "1"}}},
     {kNotVoided, {"is_hold", "1", false}}},
    {{"/api/unfreezeRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_hold", "0"}}},
     {kNotVoided, {"is_hold", "0", false}}},
    {{"/api/closeRZSOrderStatement",
      &kCustomerStatementRecords,
      {},
      nullptr,
      {{"is_closed", "1"}, {"closed_remark", "$sent:closed_remark"}, {"closed_date", "$sent:closed_date"}}},
     {kNotVoided, {"is_closed", "1", false}}},
    {{"/api/uncloseRZSOrderStatement", &kCustomerStatementRecords, {}, nullptr, {{"is_closed", "0"}}},
     {kNotVoided, {"is_closed", "1"}}},
};

// What a line shows of its waybill.
constexpr const char* kLineFields[] = {
    "number",
    "accept_date",
    "department_id",
    "department_name",
    "consignor_name",
    "consignor_contact",
    "consignor_phone",
    "consignee_name",
    "goods_name",
    "package_name",
    "piece",
    "weight",
    "volume",
    "settlement_type",
    "prepay",
    "collect",
    "monthly",
    "receipt_pay",
    "owed",
    "card",
    "rebate",
    "collection_fee",
    "increase_fee",
    "decrease_fee",
    "freight",
    "total_fee",
    "origin_station",
    "dest_station",
    "salesman",
    "remark",
};

// The fees a statement sums of its lines, beside its receivable.
constexpr const char* kSummedFees[] = {"prepay",       "collect",      "monthly",  "receipt_pay",
                                       "owed",         "card",         "rebate",   "collection_fee",
                                       "increase_fee", "decrease_fee", "total_fee"};

// Who a request comes from as the service records it: the account's login under "op", its
// person (as 个人信息 names it, else as the login does) under "op_name" and as the verifier.
struct Signer {
    std::string login;
    std::string person;
};

Signer SignerOf(FakeRecordStore& store, const std::string& user)
{
    std::string person = MyInfoField(store, user, "name");
    if (person.empty())
        person = LoggedOperator();
    return {user, person};
}

// The step with the signer's person in place of the mark.
GuardedStep SignedBy(const GuardedStep& step, const Signer& signer)
{
    GuardedStep signedStep = step;
    for (auto& set : signedStep.step.sets)
        if (std::string(set.second) == kSignerMark)
            set.second = signer.person.c_str();
    return signedStep;
}

// What the service stamps on a statement it makes: who made it and when.
void StampMade(CAPPParamItem& head, const Signer& signer)
{
    head.SetChildValue("op", signer.login);
    head.SetChildValue("op_name", signer.person);
    head.SetChildValue("created_time", store_replies::NowText());
}

using store_replies::Field;
using store_replies::FirstItem;
using store_replies::NumberOf;
using store_replies::Wire;

// The ids sent under "items", else the one "id" the request names.
std::vector<std::string> SentOrNamedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    if (ids.empty() && !params.GetChildValue("id").empty())
        ids.push_back(params.GetChildValue("id"));
    return ids;
}

bool HoldsAny(FakeRecordStore& store, const std::vector<std::string>& ids)
{
    for (const std::string& id : ids)
        if (!id.empty() && store.Find(kCustomerStatementRecords, id))
            return true;
    return false;
}

// The statement as every answer shows it; its open amount also under the write-off's name.
void WriteStatement(FakeRecordStore& store, const Record& statement, CAPPParamItem& node)
{
    store.WriteRecord(statement, node);
    if (node.GetChildValue("nv_receivable").empty() && !Field(statement, "c_v_receivable").empty())
        node.SetChildValue("nv_receivable", Field(statement, "c_v_receivable"));
}

std::string StatementsReply(FakeRecordStore& store, const std::vector<Record>& statements, int offset,
                            int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(statements.size()));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& statement : statements)
        WriteStatement(store, statement, *items->AddObject("item"));
    return reply.ToJson();
}

std::vector<Record> LinesOf(FakeRecordStore& store, const std::string& statementId)
{
    return store.Query(kCustomerStatementLineRecords, {{"shipping_order_statement_id", {statementId}}});
}

// The statement's sums of its lines; its verified amount stays what was written off.
void Total(FakeRecordStore& store, const std::string& statementId)
{
    const std::optional<Record> statement = store.Find(kCustomerStatementRecords, statementId);
    if (!statement)
        return;
    Record sums;
    long long base = 0;
    long long increase = 0;
    long long decrease = 0;
    long long adjust = 0;
    int count = 0;
    std::vector<long long> fees(std::size(kSummedFees), 0);
    for (const Record& line : LinesOf(store, statementId)) {
        if (Field(line, "is_invalid") == "1")
            continue;
        ++count;
        for (size_t n = 0; n < std::size(kSummedFees); ++n)
            fees[n] += store_amounts::Cents(Field(line, kSummedFees[n]));
        increase += store_amounts::Cents(Field(line, "increase_fee"));
        decrease += store_amounts::Cents(Field(line, "decrease_fee"));
        const std::string type = Field(line, "ssi_type");
        if (type == "increase" || type == "decrease")
            continue;
        base += store_amounts::Cents(Field(line, "receipt_pay")) +
                store_amounts::Cents(Field(line, "monthly")) + store_amounts::Cents(Field(line, "owed"));
        adjust += store_amounts::Cents(Field(line, "adjust_fee"));
    }
    long long receivable = base + adjust;
    if (Field(*statement, "add_increase_fee") == "1")
        receivable += increase;
    if (Field(*statement, "sub_decrease_fee") == "1")
        receivable -= decrease;
    for (size_t n = 0; n < std::size(kSummedFees); ++n)
        sums[kSummedFees[n]] = store_amounts::Money(fees[n]);
    const long long verified = store_amounts::Cents(Field(*statement, "v_receivable"));
    sums["receivable"] = store_amounts::Money(receivable);
    sums["v_receivable"] = store_amounts::Money(verified);
    sums["c_v_receivable"] = store_amounts::Money(receivable - verified);
    sums["nv_receivable"] = store_amounts::Money(receivable - verified);
    sums["total_orders"] = std::to_string(count);
    (void)store.Update(kCustomerStatementRecords, statementId, sums);
}

// Why the waybill cannot go onto the statement; empty when it may.
std::string LineRefusal(FakeRecordStore& store, const std::string& waybillId, const std::string& statementId)
{
    if (waybillId.empty())
        return FakeRecordStore::MissingField(kCustomerStatementLineRecords, "shipping_order_id");
    const std::optional<Record> waybill = store.Find(kWaybillRecords, waybillId);
    if (!waybill)
        return FakeRecordStore::UnknownRecord(kWaybillRecords, waybillId);
    const std::string on = Field(*waybill, "shipping_order_statement_id");
    if (!on.empty() && on != statementId)
        return FakeRecordStore::Refusal("409", Wire("运单") + Field(*waybill, "number") + Wire("已在对账单") +
                                                   Field(*waybill, "statement_number") + Wire("中"));
    return {};
}

void PutOnStatement(FakeRecordStore& store, const Record& statement, const CAPPParamItem& sent, int seq)
{
    const std::string waybillId = sent.GetChildValue("shipping_order_id");
    const std::optional<Record> waybill = store.Find(kWaybillRecords, waybillId);
    CAPPParamItem line;
    for (const char* field : kLineFields)
        if (waybill && !Field(*waybill, field).empty())
            line.AddChild(field, Field(*waybill, field));
    // A waybill saved at 开单 names its goods on its goods lines only: the first line's show.
    CAPPParamItem held;
    if (waybill)
        store.WriteRecord(*waybill, held);
    const CAPPParamItem* goods = held.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    if (goods != nullptr && !goods->children.empty())
        for (const char* field : {"goods_name", "package_name"})
            if (line.GetChildValue(field).empty() && !goods->children.front()->GetChildValue(field).empty())
                line.SetChildValue(field, goods->children.front()->GetChildValue(field));
    line.AddChild("shipping_order_statement_id", Field(statement, "id"));
    line.AddChild("shipping_order_id", waybillId);
    line.AddChild("ssi_type", sent.GetChildValue("ssi_type"));
    line.AddChild("iseq", std::to_string(seq));
    line.AddChild("is_invalid", "0");
    // A line owes what the statement's receivable takes of it: its 回付, 月结 and 欠付.
    const std::string type = sent.GetChildValue("ssi_type");
    OpenStatementLine(line, type == "increase" || type == "decrease"
                                ? 0
                                : store_amounts::Cents(line.GetChildValue("receipt_pay")) +
                                      store_amounts::Cents(line.GetChildValue("monthly")) +
                                      store_amounts::Cents(line.GetChildValue("owed")));
    (void)store.Insert(kCustomerStatementLineRecords, line);
    (void)store.Update(kWaybillRecords, waybillId,
                       Record{{"shipping_order_statement_id", Field(statement, "id")},
                              {"statement_number", Field(statement, "number")}});
}

void TakeOffStatement(FakeRecordStore& store, const Record& line)
{
    (void)store.Remove(kCustomerStatementLineRecords, Field(line, "id"));
    const std::string waybillId = Field(line, "shipping_order_id");
    if (store.Find(kWaybillRecords, waybillId))
        (void)store.Update(kWaybillRecords, waybillId,
                           Record{{"shipping_order_statement_id", ""}, {"statement_number", ""}});
}

// The lines sent, each checked before anything is stored: a duplicate waybill or one on another
// statement refuses the whole save.
std::string CheckLines(FakeRecordStore& store, const CAPPParamItem* lines, const std::string& statementId)
{
    std::set<std::string> seen;
    for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n) {
        const CAPPParamItem& line = *lines->children[n];
        const std::string waybillId = line.GetChildValue("shipping_order_id");
        if (std::string refusal = LineRefusal(store, waybillId, statementId); !refusal.empty())
            return refusal;
        if (!seen.insert(waybillId).second)
            return FakeRecordStore::Refusal("409", Wire("运单重复(") + waybillId + ")");
    }
    return {};
}

// The branch names by id: those of the department list, and the signed-in accounts' own branch
// the login names (where the counter's waybills are entered).
const std::map<std::string, std::string>& DepartmentNames()
{
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> byId;
        const auto read = [](const char* fixture) {
            const std::string text = FakeService::FixtureText(fixture);
            auto node = std::make_unique<CAPPParamItem>();
            (void)ParseJsonText(node.get(), text.c_str(), static_cast<int>(text.size()));
            return node;
        };
        const auto departments = read("api_queryDepartment.json");
        if (const CAPPParamItem* items = departments->FindChild("items"))
            for (const auto& item : items->children)
                byId[item->GetChildValue("id")] = item->GetChildValue("name");
        const auto login = read("api_login.json");
        if (const CAPPParamItem* data = login->FindChild("data"))
            byId.emplace(data->GetChildValue("department_id"), data->GetChildValue("department_name"));
        return byId;
    }();
    return names;
}

// What the service gives a statement, whatever the program sends: its number and state, its
// verified amount, who made and verified it and when it was made.
const std::set<std::string> kAssignedFields = {"number",  "statement_state", "v_receivable", "op",
                                               "op_name", "created_time",    "verifier"};

// The head's own fields as sent: what the service assigns and the lines stay its own. The
// service names the period and the branch as its list shows them.
void HeadOf(const CAPPParamItem& item, CAPPParamItem& head)
{
    for (const auto& field : item.children)
        if (field->children.empty() && field->type != "array" && field->type != "object" &&
            !kAssignedFields.count(field->name))
            head.AddChild(field->name, field->value);
    const std::string from = head.GetChildValue("statement_start_date").substr(0, 10);
    const std::string to = head.GetChildValue("statement_date").substr(0, 10);
    if (!from.empty() && !to.empty())
        head.SetChildValue("begin_end_date", from + Wire("至") + to);
    const auto branch = DepartmentNames().find(head.GetChildValue("department_id"));
    if (branch != DepartmentNames().end())
        head.SetChildValue("department_name", branch->second);
}

std::string SavedReply(FakeRecordStore& store, const std::string& statementId)
{
    const std::optional<Record> statement = store.Find(kCustomerStatementRecords, statementId);
    return StatementsReply(store, statement ? std::vector<Record>{*statement} : std::vector<Record>{}, 0, 1);
}

std::string InsertStatement(FakeRecordStore& store, const CAPPParamItem& params, const Signer& signer)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kCustomerStatementRecords, "items");
    const CAPPParamItem* lines = item->FindChild(kLinesList);
    if (std::string refusal = CheckLines(store, lines, {}); !refusal.empty())
        return refusal;
    CAPPParamItem head;
    HeadOf(*item, head);
    head.RemoveChildren("id");
    head.SetChildValue("v_receivable", "0.00");
    head.SetChildValue("is_invalid", "0");
    head.SetChildValue("is_closed", "0");
    StampMade(head, signer);
    std::string refusal;
    const std::optional<Record> statement = store.Insert(kCustomerStatementRecords, head, &refusal);
    if (!statement)
        return refusal;
    for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n)
        PutOnStatement(store, *statement, *lines->children[n], static_cast<int>(n + 1));
    Total(store, Field(*statement, "id"));
    return SavedReply(store, Field(*statement, "id"));
}

std::string UpdateStatement(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    const std::string id = item != nullptr ? item->GetChildValue("id") : std::string();
    const std::optional<Record> statement = store.Find(kCustomerStatementRecords, id);
    if (!statement)
        return FakeRecordStore::UnknownRecord(kCustomerStatementRecords, id);
    if (Field(*statement, "is_invalid") == "1" || Field(*statement, "statement_state") != "waiting")
        return FakeRecordStore::OutOfOrder(kCustomerStatementRecords, Field(*statement, "number"));
    const CAPPParamItem* lines = item->FindChild(kLinesList);
    if (std::string refusal = CheckLines(store, lines, id); !refusal.empty())
        return refusal;
    CAPPParamItem head;
    HeadOf(*item, head);
    (void)store.Update(kCustomerStatementRecords, id, head);
    if (lines != nullptr) {
        // The lines sent are the statement's whole set: the ones not sent come off it.
        std::set<std::string> kept;
        for (const auto& line : lines->children)
            kept.insert(line->GetChildValue("shipping_order_id"));
        std::set<std::string> held;
        for (const Record& line : LinesOf(store, id)) {
            if (kept.count(Field(line, "shipping_order_id")) == 0)
                TakeOffStatement(store, line);
            else
                held.insert(Field(line, "shipping_order_id"));
        }
        int seq = static_cast<int>(held.size());
        for (const auto& line : lines->children)
            if (held.count(line->GetChildValue("shipping_order_id")) == 0)
                PutOnStatement(store, *statement, *line, ++seq);
    }
    Total(store, id);
    return SavedReply(store, id);
}

std::string DeleteLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentOrNamedIds(params);
    std::vector<Record> lines;
    for (const std::string& id : ids) {
        const std::optional<Record> line = store.Find(kCustomerStatementLineRecords, id);
        if (!line)
            return lines.empty() ? std::string()
                                 : FakeRecordStore::UnknownRecord(kCustomerStatementLineRecords, id);
        const std::optional<Record> statement =
            store.Find(kCustomerStatementRecords, Field(*line, "shipping_order_statement_id"));
        if (statement && Field(*statement, "statement_state") != "waiting")
            return FakeRecordStore::OutOfOrder(kCustomerStatementRecords, Field(*statement, "number"));
        lines.push_back(*line);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    std::set<std::string> statements;
    for (const Record& line : lines) {
        TakeOffStatement(store, line);
        statements.insert(Field(line, "shipping_order_statement_id"));
        items->AddObject("item")->AddChild("id", Field(line, "id"));
    }
    for (const std::string& statement : statements)
        Total(store, statement);
    return reply.ToJson();
}

// A write-off of the receivable, or of the fee the request names, against the statement.
std::string WriteOff(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    const std::string id = item != nullptr ? item->GetChildValue("id") : std::string();
    const std::optional<Record> statement = store.Find(kCustomerStatementRecords, id);
    if (!statement)
        return FakeRecordStore::UnknownRecord(kCustomerStatementRecords, id);
    if (Field(*statement, "is_invalid") == "1")
        return FakeRecordStore::OutOfOrder(kCustomerStatementRecords, Field(*statement, "number"));
    // The statement closed on its list takes no write-off until it is reopened.
    if (Field(*statement, "is_closed") == "1")
        return FakeRecordStore::Refusal("409", Wire("对账单已结清，不能核销！"));
    const std::string fee =
        item->GetChildValue("fee_type").empty() ? "receivable" : item->GetChildValue("fee_type");
    const std::string sentField = "nv_" + fee;
    const std::string verifiedField = "v_" + fee;
    long long amount = 0;
    if (!store_amounts::ReadAmount(item->GetChildValue(sentField), amount) || amount <= 0)
        return FakeRecordStore::Refusal("400", Wire("核销金额必须大于零"));
    const long long verified = store_amounts::Cents(Field(*statement, verifiedField.c_str()));
    const long long open = store_amounts::Cents(Field(*statement, fee.c_str())) - verified;
    if (amount > open)
        return FakeRecordStore::Refusal("409", Wire("对账单") + Field(*statement, "number") +
                                                   Wire("核销金额超过未核金额") + store_amounts::Money(open));
    Record changed{{verifiedField, store_amounts::Money(verified + amount)},
                   {sentField, store_amounts::Money(open - amount)}};
    if (fee == "receivable")
        changed["c_v_receivable"] = store_amounts::Money(open - amount);
    WriteOffMoves moves(store);
    moves.Watch(kCustomerStatementRecords, id);
    moves.Watch(kCustomerStatementLineRecords, {{"shipping_order_statement_id", {id}}});
    (void)store.Update(kCustomerStatementRecords, id, changed);
    if (fee == "receivable")
        WriteOffStatementLines(store, "RZ_SHIPPING_ORDER_STATEMENT", id, amount);
    BookStatement(store, "RZ_SHIPPING_ORDER_STATEMENT", id,
                  item->GetChildValue("fee_type").empty() ? sentField : fee, store_amounts::Money(amount),
                  "write-off");
    (void)RecordWriteOff(store, "/api/verificationRZSOrderStatement",
                         {"RZ_SHIPPING_ORDER_STATEMENT", *statement, fee, amount, item, true}, moves.Since());
    return SavedReply(store, id);
}

std::string ListStatements(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        const std::optional<Record> statement = store.Find(kCustomerStatementRecords, id);
        if (!statement)
            return {};
        return StatementsReply(store, {*statement}, 0, 1);
    }
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"customer_name", "number"})
        if (!params.GetChildValue(field).empty())
            where.push_back({field, {params.GetChildValue(field)}});
    // The statements made since the samples come first, the newest on top, as the list puts a
    // statement it has just saved; the samples follow in the order the service held them.
    std::vector<Record> made;
    std::vector<Record> earlier;
    for (Record& statement : store.Query(kCustomerStatementRecords, where))
        (std::atoll(Field(statement, "id").c_str()) >= kCustomerStatementRecords.firstId ? made : earlier)
            .push_back(std::move(statement));
    std::reverse(made.begin(), made.end());
    made.insert(made.end(), std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()));
    const int total = static_cast<int>(made.size());
    const int offset = std::min(total, std::max(0, NumberOf(params, "offset")));
    const int rows = NumberOf(params, "rows") > 0 ? NumberOf(params, "rows") : total;
    std::vector<Record> page(made.begin() + offset, made.begin() + std::min(total, offset + rows));
    // Each row is numbered by its place in the list, from the page's offset on.
    for (size_t n = 0; n < page.size(); ++n)
        page[n]["seq"] = std::to_string(offset + static_cast<int>(n) + 1);
    return StatementsReply(store, page, offset, total);
}

std::string ListLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string statement = params.GetChildValue("shipping_order_statement_id");
    if (statement.empty())
        return FakeRecordStore::MissingField(kCustomerStatementLineRecords, "shipping_order_statement_id");
    if (!store.Find(kCustomerStatementRecords, statement))
        return {};
    return MarkInvoicedWaybills(store, store.ListReply(kCustomerStatementLineRecords,
                                                       {{"shipping_order_statement_id", {statement}}},
                                                       NumberOf(params, "offset"), NumberOf(params, "rows")));
}

bool Offered(const Record& waybill, const CAPPParamItem& params)
{
    const std::string state = Field(waybill, "shipping_order_state");
    if (state == "waiting_accept" || state == "rejected" || state == "cancelled" ||
        Field(waybill, "is_invalid") == "1" || !Field(waybill, "shipping_order_statement_id").empty())
        return false;
    for (const char* party : {"consignor_name", "customer_name"}) {
        const std::string asked = params.GetChildValue(party);
        if (!asked.empty() && Field(waybill, "consignor_name") != asked)
            return false;
    }
    const std::string department = params.GetChildValue("department_id");
    if (!department.empty() && !Field(waybill, "department_id").empty() &&
        Field(waybill, "department_id") != department)
        return false;
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    const std::string day = Field(waybill, "accept_date").substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

// 选择运单: the waybills a statement may take, in the order stored, each naming its branch as the
// service's list does (the waybill keeps only the branch's id).
std::string PickableWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> offered;
    for (Record& waybill : store.Query(kWaybillRecords, {}))
        if (Offered(waybill, params)) {
            const auto branch = DepartmentNames().find(Field(waybill, "department_id"));
            if (Field(waybill, "department_name").empty() && branch != DepartmentNames().end())
                waybill["department_name"] = branch->second;
            offered.push_back(std::move(waybill));
        }
    const int total = static_cast<int>(offered.size());
    const int offset = std::min(total, std::max(0, NumberOf(params, "offset")));
    const int rows = NumberOf(params, "rows") > 0 ? NumberOf(params, "rows") : total;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    int shown = 0;
    for (int n = offset; n < total && shown < rows; ++n, ++shown)
        store.WriteRecord(offered[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(shown));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The customers of the period (the editor's and the batch dialog's): the consignors of the
// waybills a statement may take then, each once, as the picker would offer them.
std::string PeriodCustomers(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem asked;
    for (const char* field : {"rz_start_date", "rz_stop_date", "department_id"})
        asked.AddChild(field, params.GetChildValue(field));
    std::vector<Record> customers;
    std::set<std::string> seen;
    for (const Record& waybill : store.Query(kWaybillRecords, {})) {
        const std::string name = Field(waybill, "consignor_name");
        if (!name.empty() && Offered(waybill, asked) && seen.insert(name).second)
            customers.push_back({{"id", name}, {"name", name}, {"phone", Field(waybill, "consignor_phone")}});
    }
    return store_replies::ListOf(store, customers, params);
}

// The list's customer look-up: the customers its stored statements name, each once, those holding
// the typed text when one is sent.
std::string StatementCustomers(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::string typed = params.GetChildValue("name");
    if (typed.empty())
        typed = params.GetChildValue("customer_name");
    std::vector<Record> customers;
    std::set<std::string> seen;
    for (const Record& statement : store.Query(kCustomerStatementRecords, {})) {
        const std::string name = Field(statement, "customer_name");
        if (!name.empty() && name.find(typed) != std::string::npos && seen.insert(name).second)
            customers.push_back(
                {{"id", name}, {"name", name}, {"phone", Field(statement, "customer_phone")}});
    }
    return store_replies::ListOf(store, customers, params);
}

// 批创建: a statement per chosen customer of the waybills the picker would offer it for the
// period, each with its lines and totals as a statement saved from the editor. Every item is
// checked before any is stored: one without its customer or period refuses the batch.
std::string InsertStatementsInBatch(FakeRecordStore& store, const CAPPParamItem& params, const Signer& signer)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kCustomerStatementRecords, "items");
    for (const auto& item : items->children)
        for (const char* field : {"customer_name", "statement_start_date", "statement_date"})
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kCustomerStatementRecords, field);
    std::vector<Record> made;
    for (const auto& item : items->children) {
        CAPPParamItem asked;
        asked.AddChild("customer_name", item->GetChildValue("customer_name"));
        asked.AddChild("department_id", item->GetChildValue("department_id"));
        asked.AddChild("rz_start_date", item->GetChildValue("statement_start_date"));
        asked.AddChild("rz_stop_date", item->GetChildValue("statement_date"));
        CAPPParamItem head;
        HeadOf(*item, head);
        head.RemoveChildren("id");
        head.RemoveChildren("is_batch");
        head.SetChildValue("v_receivable", "0.00");
        head.SetChildValue("is_invalid", "0");
        head.SetChildValue("is_closed", "0");
        StampMade(head, signer);
        const std::optional<Record> statement = store.Insert(kCustomerStatementRecords, head);
        if (!statement)
            continue;
        int seq = 0;
        for (const Record& waybill : store.Query(kWaybillRecords, {}))
            if (Offered(waybill, asked)) {
                CAPPParamItem line;
                line.AddChild("shipping_order_id", Field(waybill, "id"));
                PutOnStatement(store, *statement, line, ++seq);
            }
        Total(store, Field(*statement, "id"));
        made.push_back(*store.Find(kCustomerStatementRecords, Field(*statement, "id")));
    }
    return StatementsReply(store, made, 0, static_cast<int>(made.size()));
}

} // namespace

std::string StatementChainAnswer(FakeService& service, const FakeCall& call, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    const std::string& path = call.path;
    if (path == "/api/queryRZSOrder" && params.GetChildValue("id").empty() &&
        params.GetChildValue("rz_query_type").find("statement") != std::string::npos)
        return PickableWaybills(store, params);
    if (path == "/api/queryStatementConsignor" && params.GetChildValue("table_name").empty())
        return PeriodCustomers(store, params);
    if (path == "/api/queryRZShippingOrderStatementCustomer")
        return StatementCustomers(store, params);
    if (path == "/api/queryRZSOrderStatement")
        return ListStatements(store, params);
    if (path == "/api/queryRZSOrderStatementItem")
        return ListLines(store, params);
    if (path == "/api/insertRZSOrderStatement") {
        const CAPPParamItem* item = FirstItem(params);
        // Each family's batch comes on its own page's insert path: a batch here is of customers'
        // waybill statements, whatever else its items name.
        if (item != nullptr && item->FindChild("is_batch") != nullptr)
            return InsertStatementsInBatch(store, params, SignerOf(store, call.userName));
        return InsertStatement(store, params, SignerOf(store, call.userName));
    }
    if (path == "/api/deleteRZSOrderStatementItem")
        return DeleteLines(store, params);
    for (const GuardedStep& step : kStatementSteps)
        if (path == step.step.path)
            return ApplyGuarded(store, SignedBy(step, SignerOf(store, call.userName)), params);
    if (!HoldsAny(store, SentOrNamedIds(params)))
        return {};
    if (path == "/api/updateRZSOrderStatement")
        return UpdateStatement(store, params);
    if (path == "/api/verificationRZSOrderStatement")
        return WriteOff(store, params);
    return {};
}
