#pragma once
// A step the stand-in's store refuses, as the chain tests' refusal tables list it, and the check
// they make of it: refused in the service's manner, with the lists showing what they showed.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct StoreRefusal {
    const char* name;
    const char* path;
    std::string json;
    const char* code;
    const char* named = nullptr; // the record an unknown-record refusal names
};

// A list a refusal must leave as it was: its query and the fields the steps move.
struct ShownList {
    const char* path;
    const char* json;
    std::vector<const char*> fields;
};

inline std::vector<std::string> ListsShown(FakeService& fake, const std::vector<ShownList>& lists)
{
    std::vector<std::string> shown;
    for (const ShownList& list : lists) {
        const auto reply = Ask(fake, list.path, list.json);
        for (const char* field : list.fields)
            for (const std::string& value : chain_replies::Listed(*reply, field))
                shown.push_back(std::string(list.path) + " " + field + "=" + value);
    }
    return shown;
}

inline void ExpectRefusedLeavingListsAsTheyWere(const StoreRefusal& refusal,
                                                const std::vector<ShownList>& lists)
{
    FakeService fake;
    const std::vector<std::string> before = ListsShown(fake, lists);
    const auto reply = Ask(fake, refusal.path, refusal.json);
    EXPECT_EQ(reply->GetChildValue("code"), refusal.code) << reply->ToJson();
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    // Refused as a record the store lacks, not as a path the service lacks.
    if (refusal.named != nullptr) {
        EXPECT_NE(reply->GetChildValue("msg").find(refusal.named), std::string::npos) << reply->ToJson();
    }
    EXPECT_EQ(ListsShown(fake, lists), before);
}
