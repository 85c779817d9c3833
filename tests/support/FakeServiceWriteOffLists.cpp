// The service's stand-in for the write-off list pages: the sample documents of each page (the
// fixture "writeoff_list_documents.json", each under its "_path"), listed and read back one by
// one, verified, closed and reopened whole or fee by fee, and written off against what each fee
// still owes. Requests that name no document of the ledger are left to the other answers.

#include "tests/support/FakeWriteOffListBook.h"

#include "src/numbers/FixedPoint.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{

constexpr int kLedgerDecimals = 2;

// A condition of a list query, in either of the shapes the pages send it.
std::string LedgerCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = LedgerCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

// Whether a list query carries the condition at all, whatever its value.
bool LedgerHasCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name || child->GetChildValue("name") == name || LedgerHasCondition(*child, name))
            return true;
    }
    return false;
}

// The whole-document paths of the pages and the flag each sets.
struct LedgerPath {
    const char* path;
    const char* flag;
    const char* value;
};

constexpr LedgerPath kLedgerPaths[] = {
    {"/api/verifyRZTransportOrder", "is_verified", "1"},
    {"/api/unverifyRZTransportOrder", "is_verified", "0"},
    {"/api/closeRZTransportOrder", "is_closed", "1"},
    {"/api/uncloseRZTransportOrder", "is_closed", "0"},
    {"/api/verifyRZSOrder", "is_verified", "1"},
    {"/api/unverifyRZSOrder", "is_verified", "0"},
    {"/api/closeRZSOrder", "is_closed", "1"},
    {"/api/uncloseRZSOrder", "is_closed", "0"},
    {"/api/verifyRZTransferOrder", "is_verified", "1"},
    {"/api/unverifyRZTransferOrder", "is_verified", "0"},
    {"/api/closeRZTransferOrder", "is_closed", "1"},
    {"/api/uncloseRZTransferOrder", "is_closed", "0"},
    {"/api/verifyDispatch", "is_verified", "1"},
    {"/api/unverifyDispatch", "is_verified", "0"},
    {"/api/closeDispatch", "is_closed", "1"},
    {"/api/uncloseDispatch", "is_closed", "0"},
    {"/api/verifyRZTOrder", "is_verified", "1"},
    {"/api/unverifyRZTOrder", "is_verified", "0"},
    {"/api/closeRZTOrder", "is_closed", "1"},
    {"/api/uncloseRZTOrder", "is_closed", "0"},
    {"/api/verifyRZTOrderExpense", "is_verified", "1"},
    {"/api/unverifyRZTOrderExpense", "is_verified", "0"},
    {"/api/closeRZTOrderExpense", "is_closed", "1"},
    {"/api/uncloseRZTOrderExpense", "is_closed", "0"},
    {"/api/v1/tms/dispatch/verify", "is_verified", "1"},
    {"/api/v1/tms/dispatch/unverify", "is_verified", "0"},
    {"/api/v1/tms/dispatch/close", "is_closed", "1"},
    {"/api/v1/tms/dispatch/unclose", "is_closed", "0"},
    {"/api/v1/wms/order/close", "is_closed", "1"},
    {"/api/v1/wms/order/unclose", "is_closed", "0"},
    {"/api/verifyRZDrayageOrder", "is_verified", "1"},
    {"/api/unverifyRZDrayageOrder", "is_verified", "0"},
    {"/api/closeRZDrayageOrder", "is_closed", "1"},
    {"/api/uncloseRZDrayageOrder", "is_closed", "0"},
    {"/api/v1/verifyRZDrayage", "is_verified", "1"},
    {"/api/v1/unverifyRZDrayage", "is_verified", "0"},
    {"/api/v1/closeRZDrayage", "is_closed", "1"},
    {"/api/v1/uncloseRZDrayage", "is_closed", "0"},
    {"/api/verifyRZDistribution", "is_verified", "1"},
    {"/api/unverifyRZDistribution", "is_verified", "0"},
    {"/api/closeRZDistribution", "is_closed", "1"},
    {"/api/uncloseRZDistribution", "is_closed", "0"},
};

// The name lookups of the query bars: path, the list they read, the field they name.
struct LedgerLookup {
    const char* path;
    const char* list;
    const char* field;
};

constexpr LedgerLookup kLedgerLookups[] = {
    {"/api/queryRZTransportOrderDriver", "/api/queryRZTransportOrder", "driver_name"},
    {"/api/queryRZTransportOrderVehicle", "/api/queryRZTransportOrder", "vehicle_number"},
    {"/api/queryRZDrayageOrderDriver", "/api/queryRZDrayageOrder", "driver_name"},
    {"/api/queryRZDrayageOrderVehicle", "/api/queryRZDrayageOrder", "vehicle_number"},
};

std::string LedgerReply(CAPPParamItem& reply)
{
    if (reply.FindChild("code") == nullptr)
        reply.AddChild("code", "0");
    return reply.ToJson();
}

const CAPPParamItem* LedgerItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items : nullptr;
}

} // namespace

FakeService::WriteOffListBook::WriteOffListBook()
{
    const std::string text = FakeService::FixtureText("writeoff_list_documents.json");
    CAPPParamItem all;
    (void)ParseJsonText(&all, text.c_str(), static_cast<int>(text.size()));
    if (CAPPParamItem* items = all.FindChild("items")) {
        for (auto& item : items->children)
            m_documents.push_back(std::move(item));
    }
}

FakeService::WriteOffListBook::~WriteOffListBook() = default;

std::string FakeService::WriteOffListBook::Field(const std::string& id, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& document : m_documents) {
        if (document->GetChildValue("id") == id)
            return document->GetChildValue(name);
    }
    return {};
}

std::string FakeService::WriteOffListBook::PathOf(const std::string& id) const
{
    return Field(id, "_path");
}

bool FakeService::WriteOffListBook::Holds(const std::string& id) const
{
    return !id.empty() && !PathOf(id).empty();
}

bool FakeService::WriteOffListBook::Lists(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [&](const auto& document) { return document->GetChildValue("_path") == path; });
}

void FakeService::WriteOffListBook::AddDocuments(const std::string& path, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CAPPParamItem* sample = nullptr;
    for (const auto& document : m_documents) {
        if (document->GetChildValue("_path") == path && document->GetChildValue("is_invalid") != "1") {
            sample = document.get();
            break;
        }
    }
    if (sample == nullptr)
        return;
    const std::string prefix = sample->GetChildValue("number").substr(0, 2);
    std::vector<std::unique_ptr<CAPPParamItem>> made;
    for (int n = 0; n < count; ++n) {
        auto document = std::make_unique<CAPPParamItem>();
        document->CopyFrom(sample);
        const std::string id = std::to_string(m_nextId++);
        document->SetChildValue("id", id);
        document->SetChildValue("number", prefix + "27" + id);
        made.push_back(std::move(document));
    }
    for (auto& document : made)
        m_documents.push_back(std::move(document));
}

int FakeService::WriteOffListBook::ListQueries(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_listQueries.find(path);
    return found != m_listQueries.end() ? found->second : 0;
}

int FakeService::WriteOffListBook::RowQueries(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_rowQueries.find(path);
    return found != m_rowQueries.end() ? found->second : 0;
}

std::string FakeService::WriteOffListBook::Query(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    auto addRow = [rows](const CAPPParamItem& document) {
        CAPPParamItem* row = rows->AddObject("item");
        for (const auto& field : document.children) {
            if (field->name != "_path")
                row->AddChild(field->name, field->value);
        }
    };
    if (const std::string id = params.GetChildValue("id"); !id.empty()) {
        for (const auto& document : m_documents) {
            if (document->GetChildValue("_path") == path && document->GetChildValue("id") == id) {
                ++m_rowQueries[path];
                addRow(*document);
                reply.AddChild("total", "1");
                return reply.ToJson();
            }
        }
        return {};
    }
    ++m_listQueries[path];
    // "2" (全部) and an empty choice keep every document.
    const std::string closed = LedgerCondition(params, "is_closed");
    const std::string reconciled = LedgerCondition(params, "is_reconciled");
    std::vector<const CAPPParamItem*> chosen;
    for (const auto& document : m_documents) {
        if (document->GetChildValue("_path") != path)
            continue;
        if ((closed == "0" || closed == "1") && document->GetChildValue("is_closed") != closed)
            continue;
        if ((reconciled == "0" || reconciled == "1") && document->GetChildValue("is_reconciled") != reconciled)
            continue;
        chosen.push_back(document.get());
    }
    const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
    const int count = std::atoi(params.GetChildValue("rows").c_str());
    for (size_t n = offset; n < chosen.size() && (count <= 0 || n < offset + static_cast<size_t>(count)); ++n)
        addRow(*chosen[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("total", std::to_string(chosen.size()));
    return reply.ToJson();
}

std::string FakeService::WriteOffListBook::SetOnItems(
    const CAPPParamItem& params, const std::string& idField,
    const std::function<void(CAPPParamItem&, const CAPPParamItem&, CAPPParamItem&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue(idField);
            for (auto& document : m_documents) {
                if (document->GetChildValue("id") != id)
                    continue;
                CAPPParamItem* row = changed->AddObject("item");
                row->AddChild("id", id);
                change(*document, *item, *row);
            }
        }
    }
    return reply.ToJson();
}

std::string FakeService::WriteOffListBook::Remove(const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return R"({"code":"400","msg":"没有要删除的记录"})";
    std::set<std::string> ids;
    for (const auto& item : items->children)
        ids.insert(item->GetChildValue("id"));
    for (const auto& document : m_documents) {
        if (ids.count(document->GetChildValue("id")) == 0)
            continue;
        if (document->GetChildValue("is_verified") == "1" || document->GetChildValue("is_closed") == "1")
            return R"({"code":"400","msg":"已审核或已结清的费用不能删除"})";
    }
    std::erase_if(m_documents, [&ids](const auto& document) { return ids.count(document->GetChildValue("id")) != 0; });
    return R"({"code":"0"})";
}

FakeService::WriteOffListBook& FakeService::WriteOffLists()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_writeOffLists)
        m_writeOffLists = std::make_shared<WriteOffListBook>();
    return *m_writeOffLists;
}

std::string FakeService::WriteOffListAnswer(const std::string& path, const CAPPParamItem& params)
{
    WriteOffListBook& book = WriteOffLists();
    if (path.rfind("/api/query", 0) == 0 || path.rfind("/api/v1/", 0) == 0) {
        // A statement's own driver and vehicle lookups belong to the statements' stand-in.
        const bool statementLookup = params.GetChildValue("rz_query_type").find("statement") != std::string::npos;
        for (const LedgerLookup& lookup : kLedgerLookups) {
            if (path != lookup.path || statementLookup)
                continue;
            const std::string listed = book.Query(lookup.list, CAPPParamItem());
            CAPPParamItem all;
            (void)ParseJsonText(&all, listed.c_str(), static_cast<int>(listed.size()));
            CAPPParamItem reply;
            CAPPParamItem* names = reply.AddArray("items");
            std::set<std::string> seen;
            if (const CAPPParamItem* rows = all.FindChild("items")) {
                for (const auto& row : rows->children) {
                    const std::string name = row->GetChildValue(lookup.field);
                    if (name.empty() || !seen.insert(name).second)
                        continue;
                    CAPPParamItem* entry = names->AddObject("item");
                    entry->AddChild("id", row->GetChildValue("id"));
                    entry->AddChild(lookup.field, name);
                }
            }
            return LedgerReply(reply);
        }
        // The write-off lists ask with their own fee words; other lists of the same paths, the
        // transfer lists of one kind (外包, 自营) and documents the ledger does not hold are their
        // pages' own samples.
        const bool oneTransferKind = path == "/api/queryRZTransferOrder" && LedgerHasCondition(params, "out_type");
        const std::string words = params.GetChildValue("rz_query_type");
        const bool writeOffWords = words == "fee|finance" || words == "fee|finance|order" ||
                                   words == "fee|finance|s_number" || words == "fee|finance|in" ||
                                   words == "fee|finance|out" || words == "fee|finance|in|collect" ||
                                   words.rfind("fee|finance|receipt|settlement", 0) == 0;
        // Every write-off list asks with its 结清 filter; the management lists of the same words do not.
        // ...save the distribution centre's collections, which have no 结清 filter.
        const bool collections = words.find("|collect") != std::string::npos;
        const bool writeOffList =
            writeOffWords && !oneTransferKind && (collections || LedgerHasCondition(params, "is_closed"));
        const std::string id = params.GetChildValue("id");
        if (book.Lists(path) && ((!id.empty() && book.Holds(id)) || writeOffList))
            return book.Query(path, params);
    }
    const CAPPParamItem* items = LedgerItems(params);
    if (items == nullptr)
        return {};
    const CAPPParamItem& first = *items->children.front();
    const std::string firstId = !first.GetChildValue("bill_id").empty() ? first.GetChildValue("bill_id")
                                                                         : first.GetChildValue("id");
    if (!book.Holds(firstId))
        return {};
    const std::string kind = first.GetChildValue("fee_type");
    for (const LedgerPath& entry : kLedgerPaths) {
        if (path != entry.path)
            continue;
        const std::string flag = entry.flag;
        const std::string value = entry.value;
        if (kind == "closed" || kind == "unclosed") {
            // The write-off dialog closes or reopens one whole document, once for its state.
            if (book.Field(firstId, "is_closed") == value)
                return value == "1" ? R"({"code":"417","msg":"该单据已经被关闭"})" : R"({"code":"400","msg":"单据未结清"})";
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                ++m_writeOffBookings[firstId + "|" + kind];
            }
            return book.SetOnItems(params, "bill_id", [&](CAPPParamItem& document, const CAPPParamItem& item,
                                                          CAPPParamItem& row) {
                document.SetChildValue("is_closed", value);
                document.SetChildValue("closed_remark", item.GetChildValue("closed_remark"));
                row.AddChild("is_closed", value);
            });
        }
        return book.SetOnItems(params, "id", [&](CAPPParamItem& document, const CAPPParamItem& item,
                                                 CAPPParamItem& row) {
            document.SetChildValue(flag, value);
            if (flag == "is_closed")
                document.SetChildValue("closed_remark", value == "1" ? item.GetChildValue("closed_remark") : "");
            row.AddChild(flag, value);
        });
    }
    if (path == "/api/deleteRZDistributionFee")
        return book.Remove(params);
    if (path == "/api/updateRZTransferOrder") {
        // The fees typed into the transfer list, stored as sent.
        return book.SetOnItems(params, "id", [](CAPPParamItem& document, const CAPPParamItem& item,
                                                CAPPParamItem& row) {
            for (const auto& field : item.children) {
                if (field->name == "id")
                    continue;
                document.SetChildValue(field->name, field->value);
                row.AddChild(field->name, field->value);
            }
        });
    }
    if (path == "/api/closeFee" || path == "/api/uncloseFee") {
        const std::string value = path == "/api/closeFee" ? "1" : "0";
        return book.SetOnItems(params, "id", [&](CAPPParamItem& document, const CAPPParamItem& item,
                                                 CAPPParamItem& row) {
            const std::string fee = item.GetChildValue("fee_type");
            document.SetChildValue("is_" + fee + "_closed", value);
            row.AddChild("is_" + fee + "_closed", value);
        });
    }
    if (path.find("erification") == std::string::npos || path.rfind("/api/query", 0) == 0)
        return {};
    // A write-off: every item must fit what its fee still owes, or nothing is booked.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        const std::string fee = item->GetChildValue("fee_type");
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kLedgerDecimals);
        const INT64 owed = ParseFixedPoint(book.Field(id, fee), kLedgerDecimals) -
                           ParseFixedPoint(book.Field(id, "v_" + fee), kLedgerDecimals);
        if (!book.Holds(id) || fee.empty() || amount <= 0 || amount > owed)
            return R"({"code":"400","msg":"核销金额超出未核销金额"})";
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        for (const auto& item : items->children)
            ++m_writeOffBookings[item->GetChildValue("bill_id") + "|" + item->GetChildValue("fee_type")];
    }
    return book.SetOnItems(params, "bill_id", [](CAPPParamItem& document, const CAPPParamItem& item,
                                                 CAPPParamItem& row) {
        const std::string fee = item.GetChildValue("fee_type");
        const INT64 done = ParseFixedPoint(document.GetChildValue("v_" + fee), kLedgerDecimals) +
                           ParseFixedPoint(item.GetChildValue("amount"), kLedgerDecimals);
        document.SetChildValue("v_" + fee, FixedToString(done, kLedgerDecimals));
        row.AddChild("v_" + fee, FixedToString(done, kLedgerDecimals));
    });
}
