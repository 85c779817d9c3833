#pragma once
// The stand-in's warehouse tasks (FakeServiceWmsTasks.cpp): a warehouse's stock-count tasks
// with their count details, and its moving tasks with their putaway lines. Each command moves
// the rows the service accepts on to their next state and answers them; a row in another state
// is left as it was and not answered.

#include <map>
#include <string>

class CAPPParamItem;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string WmsTaskAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample books: each fake service starts from them.
void ResetWmsTaskBooks();
// A row of any of the books as kept now; empty when there is none (or it was deleted).
[[nodiscard]] std::map<std::string, std::string> WmsTaskRow(const std::string& id);
