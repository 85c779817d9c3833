#pragma once
// A list the service answers from one table of the record store, narrowed by what the request
// sends: a code field to the rows holding one of the codes sent ("a|b" names either), a text
// field to the rows whose field holds the text, or equals it when the request asks "strict".
// Other fields sent (the department, the rows' kind of query) are the service's to weigh and do
// not narrow here.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

struct StoreLookupList {
    const char* path;
    const StoreTable* table;
    std::vector<const char*> codes;
    std::vector<const char*> texts = {};
};

namespace store_lookups
{

inline bool HoldsCode(const std::string& value, const std::string& sent)
{
    size_t start = 0;
    while (start <= sent.size()) {
        const size_t bar = sent.find('|', start);
        const size_t end = bar == std::string::npos ? sent.size() : bar;
        if (sent.compare(start, end - start, value) == 0)
            return true;
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return false;
}

inline bool Listed(const StoreLookupList& list, const FakeRecordStore::Record& row,
                   const CAPPParamItem& params)
{
    for (const char* field : list.codes) {
        const std::string sent = params.GetChildValue(field);
        if (!sent.empty() && !HoldsCode(store_replies::Field(row, field), sent))
            return false;
    }
    const bool strict = !params.GetChildValue("strict").empty();
    for (const char* field : list.texts)
        if (!store_replies::Matches(row, params, field, strict))
            return false;
    return true;
}

// The rows of the list the path names, paged as asked; empty when no list has the path.
inline std::string Answer(FakeRecordStore& store, const std::vector<StoreLookupList>& lists,
                          const std::string& path, const CAPPParamItem& params)
{
    for (const StoreLookupList& list : lists) {
        if (path != list.path)
            continue;
        std::vector<FakeRecordStore::Record> rows;
        for (FakeRecordStore::Record& row : store.Query(*list.table, {}))
            if (Listed(list, row, params))
                rows.push_back(std::move(row));
        return store_replies::ListOf(store, rows, params);
    }
    return {};
}

} // namespace store_lookups
