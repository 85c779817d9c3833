#pragma once
// The service's operation log on the record store ("rz_op_log", the dictionary's RZ_OP_LOG): each
// write step of a document whose change log the program opens leaves one log record per field it
// changed (the document's table, id and number, the field, its old and new value, the step's name,
// who and when), after the counter's own row, and raises the document's change count
// "update_count"; "/api/queryOpLog" reads these records by the request's conditions, page by page.
//
// How the service's request loop uses it:
//   const ChangeWatch watch = WatchChanges(store, path, json);   // before the step runs
//   std::string reply = ...;                                      // the step's own answer
//   reply = LogChanges(store, watch, reply, LoggedOperator());    // after it

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;
struct LoggedStep;

// The records a logged step names, as they were before it ran; no step for another request.
struct ChangeWatch {
    const LoggedStep* step = nullptr;
    std::vector<FakeRecordStore::Record> before;
    std::vector<const StoreTable*> tables; // the table each record of `before` is held in
};

// json: the request's parameters as sent, read only for a logged step's path.
[[nodiscard]] ChangeWatch WatchChanges(FakeRecordStore& store, const std::string& path,
                                       const std::string& json);
// Once the service took the step (the reply's code "0"), logs what it changed on each record as
// done by `who` and gives the reply with each changed record's new count; any other reply as it came.
[[nodiscard]] std::string LogChanges(FakeRecordStore& store, const ChangeWatch& watch,
                                     const std::string& reply, const std::string& who);
// Who the log names for a step: the name the login gives every sample account.
[[nodiscard]] const std::string& LoggedOperator();
// The answer to "/api/queryOpLog"; empty for other paths.
[[nodiscard]] std::string OpLogAnswer(FakeRecordStore& store, const std::string& path,
                                      const CAPPParamItem& params);
// The log records the service held before the day began, once.
void SeedOpLog(FakeRecordStore& store);
