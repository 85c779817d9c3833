#pragma once
// A document of the record store whose lines are records apart, each under the document's id (a
// drayage run and its goods lines, a dispatch bill and its cargo lines): the saves that leave a
// document exactly the lines it sends, its answers with or without the lines, the life-cycle
// steps that move a document and its lines together (or one line), and the deletion of invalid
// documents with their lines. A step or a save names only stored records in the states it
// leaves, or nothing changes.

#include "tests/support/FakeRecordStore.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class CAPPParamItem;

struct StoreLinedDocument {
    const StoreTable* heads;
    const StoreTable* lines;
    const char* parentKey; // the line's field naming its document, "drayage_order_id"
    const char* linesKey;  // the document's nested list as the program sends it
};

namespace lined_documents
{

using Record = FakeRecordStore::Record;

[[nodiscard]] std::vector<Record> LinesOf(FakeRecordStore& store, const StoreLinedDocument& kind,
                                          const std::string& headId);
// The list answer of the documents (each with its lines nested when withLines).
[[nodiscard]] std::string Reply(FakeRecordStore& store, const StoreLinedDocument& kind,
                                const std::vector<Record>& heads, bool withLines, int offset, int total);
// The page of the documents asked for, in the order given, without their lines.
[[nodiscard]] std::string PageReply(FakeRecordStore& store, const StoreLinedDocument& kind,
                                    const std::vector<Record>& heads, const CAPPParamItem& params);

// The refusal of the lines a save sends, checked before anything is written: a new line names
// its waybill ("shipping_order_id"), a line named by an id is one of the document's (headId;
// empty for a new document). *kept: the ids of the lines it keeps.
[[nodiscard]] std::string RefusedLines(FakeRecordStore& store, const StoreLinedDocument& kind,
                                       const CAPPParamItem* sentLines, const std::string& headId,
                                       std::set<std::string>* kept);
// Leaves the document exactly the sent lines: the kept ones written over, the others made; fill
// completes each line (isNew for a line being made) after its parent key is set.
void WriteLines(FakeRecordStore& store, const StoreLinedDocument& kind, const std::string& headId,
                const CAPPParamItem& sentLines, const std::set<std::string>& kept,
                const std::function<void(CAPPParamItem& line, bool isNew)>& fill);

// One step of the kind's steps: a document's step moves its lines to the state it takes (a step
// invalidating refuses a document invalid already); a line's step moves the lines it names. The
// answer names the moved records.
[[nodiscard]] std::string Step(FakeRecordStore& store, const StoreLinedDocument& kind, const StoreStep& step,
                               const CAPPParamItem& params);
// Deletes the documents the request names with their lines; only invalid documents are deleted.
[[nodiscard]] std::string Delete(FakeRecordStore& store, const StoreLinedDocument& kind,
                                 const CAPPParamItem& params);

} // namespace lined_documents
