#pragma once
// Flat records for the fee engine tests: one child per field. A null value adds the field as
// the service sends a JSON null (present, empty), so tests can tell it from a missing field.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "src/params/ParamItem.h"

using FieldList = std::initializer_list<std::pair<const char*, const char*>>;

inline std::unique_ptr<CAPPParamItem> MakeRecord(FieldList fields)
{
    auto record = std::make_unique<CAPPParamItem>();
    for (const auto& [name, value] : fields)
        record->AddChild(name, value != nullptr ? value : "null");
    return record;
}

inline void AddRecord(CAPPParamItem& list, FieldList fields)
{
    list.AppendChild(MakeRecord(fields).release());
}

inline std::string Value(const CAPPParamItem& record, const char* name)
{
    return GetParamValue(&record, name);
}

inline bool Has(const CAPPParamItem& record, const char* name)
{
    return record.GetChild(name) != nullptr;
}
