#pragma once
// What the master-data routes share on the record store (FakeRecordStore.h): a list narrowed by
// the request's filters, saves (an insert for a record sent without an id, an update of a held
// one), changes and deletions of the records a request names. A request naming a record the
// store does not hold, a new record without a field its table needs, or a change the record's
// state does not allow is refused whole, as the service refuses it, and changes nothing.

#include "tests/support/FakeRecordStore.h"

#include <functional>
#include <string>
#include <vector>

class CAPPParamItem;

namespace master_store
{

using Record = FakeRecordStore::Record;

// A text of the source written as UTF-8 (the wire's), as a std::string.
inline std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The records of the table that keep takes, in the order stored, paged as the request asks.
[[nodiscard]] std::string List(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                               const std::function<bool(const Record&)>& keep);
// The list of the records given, paged as the request asks.
[[nodiscard]] std::string ListOf(FakeRecordStore& store, const std::vector<Record>& records,
                                 const CAPPParamItem& params);

// Each sent item stored: inserted when it brings no id (taking the fields of fresh it was not
// sent), written over the held record when it does; the saved records come back.
[[nodiscard]] std::string Save(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                               const Record& fresh = {});

// What a change of one record may refuse: empty when it is allowed, else the refusal's JSON.
using Check = std::function<std::string(const Record& held)>;
// The fields a change writes over one record, from the record held and the item sent for it.
using Change = std::function<Record(const Record& held, const CAPPParamItem& sent)>;

// The records the request names (its "items") changed; every one is checked before any changes.
[[nodiscard]] std::string ChangeAll(FakeRecordStore& store, const StoreTable& table,
                                    const CAPPParamItem& params, const Change& change,
                                    const Check& check = {});
// The records the request names removed, each coming back marked deleted.
[[nodiscard]] std::string RemoveAll(FakeRecordStore& store, const StoreTable& table,
                                    const CAPPParamItem& params, const Check& check = {});

// The refusal of a step the record's state does not allow (409), naming the record.
[[nodiscard]] std::string OutOfOrder(const StoreTable& table, const Record& held);

// The sample records under their own ids, as the service held them before the day began.
void Adopt(FakeRecordStore& store, const StoreTable& table, const std::vector<Record>& rows);

} // namespace master_store
