#pragma once
// Saves on the record store by the path's kind, as the service takes them: an insert path stores
// each sent record as a new one whatever id the form carried ("0" or the copied record's), an
// update path writes over the held record its id names and refuses one sent without an id.

#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>

namespace store_saves
{

inline std::string Insert(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                          const FakeRecordStore::Record& fresh = {})
{
    CAPPParamItem fresher;
    fresher.CopyFrom(&params);
    if (CAPPParamItem* items = fresher.FindChild("items"))
        for (const auto& item : items->children)
            item->RemoveChildren("id");
    return master_store::Save(store, table, fresher, fresh);
}

inline std::string Update(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    for (const CAPPParamItem* item : store_replies::ItemsOf(params))
        if (item->GetChildValue("id").empty())
            return FakeRecordStore::MissingField(table, "id");
    return master_store::Save(store, table, params);
}

} // namespace store_saves
