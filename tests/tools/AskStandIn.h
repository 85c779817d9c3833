#pragma once
// Asks the stand-in directly, as the program's client would after a good login, and reads the
// answer as the program does: for tests of the stand-in's books that need no window.

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/support/StandInAnswer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The answer to a signed request of the demo user's session, read as the program reads it.
inline std::unique_ptr<CAPPParamItem> Ask(FakeService& fake, const std::string& path, const std::string& json)
{
    return ParsedAnswer(StandInAnswer(fake, path, json));
}

// The listed row whose field holds value; null when none does.
inline const CAPPParamItem* RowOf(const CAPPParamItem& reply, const std::string& field,
                                  const std::string& value)
{
    const CAPPParamItem* items = reply.FindChild("items");
    return items != nullptr ? items->FindChildWhere(field, value) : nullptr;
}

inline const CAPPParamItem* RowOf(const CAPPParamItem& reply, const std::string& id)
{
    return RowOf(reply, "id", id);
}

// A request body naming one record by its id.
inline std::string Named(const std::string& id)
{
    return R"({"items":[{"id":")" + id + R"("}]})";
}

// The id of the reply's first item; empty when it lists none.
inline std::string FirstId(const CAPPParamItem& reply)
{
    const CAPPParamItem* items = reply.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}
