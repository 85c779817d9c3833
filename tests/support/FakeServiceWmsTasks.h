#pragma once
// The stand-in's warehouse tasks on the record store (FakeServiceWmsTasks.cpp): a warehouse's
// stock-count tasks with their count details, and its moving tasks with their putaway lines.
// Each command moves the records it names on to their next state, all of them or none: an
// unknown record, or one in another state, refuses the whole command. Finishing a moving task
// moves its put-away stock to the lines' locations; adjusting a count detail changes the stock
// of its location by the adjustment.

#include <map>
#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string WmsTaskAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
// Back to the sample tasks, as a new stand-in starts.
void ResetWmsTaskBooks(FakeRecordStore& store);
// A task, detail or putaway line as kept now; empty when there is none (or it was deleted).
[[nodiscard]] std::map<std::string, std::string> WmsTaskRow(FakeRecordStore& store, const std::string& id);
