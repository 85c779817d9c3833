// Documents with their lines apart on the record store (StoreLinedDocuments.h).
//
// Rules chosen where the program does not say: a document is deleted only once invalidated, and
// an invalid document is not invalidated again.

#include "tests/support/StoreLinedDocuments.h"

#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <optional>

namespace lined_documents
{

using store_replies::Field;

// The link between a line and its document is the line's parentKey field alone, so this query
// decides what is nested, replaced, moved or deleted with a document. The result is a vector of
// its own, which lets callers remove or update lines while they loop over it.
std::vector<Record> LinesOf(FakeRecordStore& store, const StoreLinedDocument& kind, const std::string& headId)
{
    return store.Query(*kind.lines, {{kind.parentKey, {headId}}});
}

std::string Reply(FakeRecordStore& store, const StoreLinedDocument& kind, const std::vector<Record>& heads,
                  bool withLines, int offset, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& head : heads) {
        CAPPParamItem* node = items->AddObject("item");
        store.WriteRecord(head, *node);
        if (!withLines)
            continue;
        // Drops a list the stored head may itself hold under this key, so that the answer has one
        // list, built from the lines' own table.
        node->RemoveChildren(kind.linesKey);
        CAPPParamItem* lines = node->AddArray(kind.linesKey);
        for (const Record& line : LinesOf(store, kind, Field(head, "id")))
            store.WriteRecord(line, *lines->AddObject("item"));
    }
    // "rows" counts the documents in this answer, while "total" is the caller's count of the whole
    // result, which can be larger for a page.
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(heads.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

std::string PageReply(FakeRecordStore& store, const StoreLinedDocument& kind,
                      const std::vector<Record>& heads, const CAPPParamItem& params)
{
    const auto [offset, count] = store_replies::PageOf(params);
    std::vector<Record> page;
    // With 25 heads, offset 20 and count 10, the loop stops at the end of the list: 5 rows, total
    // 25. An offset of 25 or more gives no rows and still total 25.
    for (int n = offset; n < static_cast<int>(heads.size()) && n < offset + count; ++n)
        page.push_back(heads[static_cast<size_t>(n)]);
    return Reply(store, kind, page, false, offset, static_cast<int>(heads.size()));
}

// An empty string means nothing is refused. Without a sent list the answer is also empty and *kept
// stays as it was, so the caller must itself tell "no list sent" from "an empty list".
std::string RefusedLines(FakeRecordStore& store, const StoreLinedDocument& kind,
                         const CAPPParamItem* sentLines, const std::string& headId,
                         std::set<std::string>* kept)
{
    if (sentLines == nullptr)
        return {};
    for (const auto& line : sentLines->children) {
        const std::string lineId = line->GetChildValue("id");
        if (lineId.empty()) {
            if (line->GetChildValue("shipping_order_id").empty())
                return FakeRecordStore::MissingField(*kind.lines, "shipping_order_id");
            continue;
        }
        const std::optional<Record> stored = store.Find(*kind.lines, lineId);
        // A line of another document gets the same refusal as an unknown id, so a save cannot take
        // over a line. For a new document headId is empty, and a line sent with an id is refused.
        if (!stored || headId.empty() || Field(*stored, kind.parentKey) != headId)
            return FakeRecordStore::UnknownRecord(*kind.lines, lineId);
        kept->insert(lineId);
    }
    return {};
}

// Expects RefusedLines to have passed on the same lines and filled kept, because the results of
// the store's writes are dropped here. With A, B and C stored, and A, C and a line without id
// sent, B is removed, A and C are updated and one line is inserted. An empty list removes all the
// lines.
void WriteLines(FakeRecordStore& store, const StoreLinedDocument& kind, const std::string& headId,
                const CAPPParamItem& sentLines, const std::set<std::string>& kept,
                const std::function<void(CAPPParamItem& line, bool isNew)>& fill)
{
    for (const Record& line : LinesOf(store, kind, headId))
        if (kept.count(Field(line, "id")) == 0)
            (void)store.Remove(*kind.lines, Field(line, "id"));
    for (const auto& sent : sentLines.children) {
        // Works on a copy, so the parent key and what fill adds do not alter the request.
        CAPPParamItem line;
        line.CopyFrom(sent.get());
        line.name = "item";
        line.SetChildValue(kind.parentKey, headId);
        // Read before fill runs, so the choice between update and insert rests on the id as sent.
        const std::string lineId = line.GetChildValue("id");
        fill(line, lineId.empty());
        if (!lineId.empty())
            (void)store.Update(*kind.lines, lineId, line);
        else
            (void)store.Insert(*kind.lines, line);
    }
}

namespace
{

// The ids of the records a step moved; none when it was refused.
std::vector<std::string> MovedIds(const std::string& answer)
{
    // The step's answer is the source of the moved ids: without the code "0" in it, the list stays
    // empty and Step passes the answer on.
    CAPPParamItem moved;
    (void)ParseJsonText(&moved, answer.c_str(), static_cast<int>(answer.size()));
    std::vector<std::string> ids;
    if (moved.GetChildValue("code") == "0")
        if (const CAPPParamItem* items = moved.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
    return ids;
}

// The documents a request names: its "items" of ids, or its one "id".
std::vector<std::string> NamedIds(const CAPPParamItem& params)
{
    // The single "id" counts only when the list is empty; a request with both is taken by its
    // list.
    std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty() && !params.GetChildValue("id").empty())
        ids.push_back(params.GetChildValue("id"));
    return ids;
}

// The refusal of a document whose invalidity is not the one the act needs.
std::string RefusedByInvalid(FakeRecordStore& store, const StoreLinedDocument& kind,
                             const std::vector<std::string>& ids, bool wantInvalid)
{
    // Unknown ids are passed over here: Step leaves them to the store's Apply, and Delete has
    // refused them already. Any value other than "1", an empty one included, counts as not
    // invalid.
    for (const std::string& id : ids) {
        const std::optional<Record> head = store.Find(*kind.heads, id);
        if (head && (Field(*head, "is_invalid") == "1") != wantInvalid)
            return FakeRecordStore::OutOfOrder(*kind.heads, Field(*head, "number"));
    }
    return {};
}

// Tells an invalidating step by the fields it sets, so a new step of this kind needs no further
// mark.
bool Invalidates(const StoreStep& step)
{
    for (const auto& [field, value] : step.sets)
        if (std::string(field) == "is_invalid" && std::string(value) == "1")
            return true;
    return false;
}

} // namespace

std::string Step(FakeRecordStore& store, const StoreLinedDocument& kind, const StoreStep& step,
                 const CAPPParamItem& params)
{
    // Tables are compared by address, so a step on documents must point to the same StoreTable
    // object as kind.heads.
    const bool ofHeads = step.table == kind.heads;
    // This has to come before Apply, which writes: afterwards a document just invalidated could
    // not be told from one invalid before.
    if (ofHeads && Invalidates(step))
        if (std::string refused = RefusedByInvalid(store, kind, NamedIds(params), false); !refused.empty())
            return refused;
    const std::string answer = store.Apply(step, params);
    const std::vector<std::string> moved = MovedIds(answer);
    if (moved.empty())
        return answer;
    // Rows are read again after the step, so the answer shows the records as they now stand. A
    // step without a target state leaves the lines alone, and a line's step does not touch its
    // document.
    std::vector<Record> rows;
    for (const std::string& id : moved) {
        // A line travels with its document: the document's departure, arrival or return moves it.
        if (ofHeads && step.to != nullptr)
            for (const Record& line : LinesOf(store, kind, id))
                (void)store.Update(*kind.lines, Field(line, "id"), Record{{kind.lines->stateField, step.to}});
        rows.push_back(*store.Find(*step.table, id));
    }
    return Reply(store, kind, rows, false, 0, static_cast<int>(rows.size()));
}

std::string Delete(FakeRecordStore& store, const StoreLinedDocument& kind, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(*kind.heads, "items");
    // The checks run over all the ids before the first removal: if the third of three documents is
    // unknown or still valid, the first two stay too.
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(*kind.heads, "id");
        if (!store.Find(*kind.heads, id))
            return FakeRecordStore::UnknownRecord(*kind.heads, id);
    }
    // Needs the loop above to have refused unknown ids, since this check skips them.
    if (std::string refused = RefusedByInvalid(store, kind, ids, true); !refused.empty())
        return refused;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* gone = reply.AddArray("items");
    // Lines are found through the document's id and removed along with it, so none is left naming
    // a document that is gone.
    for (const std::string& id : ids) {
        for (const Record& line : LinesOf(store, kind, id))
            (void)store.Remove(*kind.lines, Field(line, "id"));
        (void)store.Remove(*kind.heads, id);
        CAPPParamItem* row = gone->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace lined_documents
