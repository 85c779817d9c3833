#pragma once
// A life-cycle step (StoreStep) that asks more of its records than the state they leave: other
// fields of theirs holding a value, as a closing wants a verified order and a completion a valid
// one. Every record the request names is checked before any moves; an unknown one is refused
// (404), a request naming none too (400), and one failing a guard or out of its state (409).

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include <string>
#include <vector>

// The record's field holds the value (or, with holds false, anything else).
struct StoreGuard {
    const char* field;
    const char* value;
    bool holds = true;
};

struct GuardedStep {
    StoreStep step;
    std::vector<StoreGuard> guards = {};
};

// The records moved, answered whole as they are kept now; or the refusal.
inline std::string ApplyGuarded(FakeRecordStore& store, const GuardedStep& guarded,
                                const CAPPParamItem& params)
{
    const StoreTable& table = *guarded.step.table;
    const std::vector<std::string> ids = store_replies::SentIds(params);
    for (const std::string& id : ids) {
        const auto held = id.empty() ? std::nullopt : store.Find(table, id);
        if (!held)
            continue; // the step itself refuses it
        for (const StoreGuard& guard : guarded.guards)
            if ((store_replies::Field(*held, guard.field) == guard.value) != guard.holds)
                return FakeRecordStore::OutOfOrder(table, table.numberField != nullptr
                                                              ? store_replies::Field(*held, table.numberField)
                                                              : id);
    }
    const std::string applied = store.Apply(guarded.step, params);
    if (applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    std::vector<FakeRecordStore::Record> rows;
    for (const std::string& id : ids)
        rows.push_back(*store.Find(table, id));
    return store_replies::RecordsReply(store, rows);
}
