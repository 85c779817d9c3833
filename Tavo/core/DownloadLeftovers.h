#pragma once
// The temporary files (".part") that a killed download leaves: the program's own "temp" and
// "data" folders are cleaned of them at every start, and a part made anywhere else has its name
// kept in tavo.db from when it is made until its download ends, so that the next start removes
// exactly the parts the program wrote there and nothing of the user's.

#include <string>

#include "platform/base/CString.h"

// Keeps the name of a part made outside the program's own folders (the download agent's hook;
// any thread).
void RememberDownloadPart(const std::string& part);
// Forgets the part's name: its download has ended (the agent's hook; any thread).
void ForgetDownloadPart(const std::string& part);
// Removes the stale parts of the program's own folders and the kept parts, then keeps the parts
// that downloads make from now on.
void RemoveDownloadLeftovers(const CString& programFolder);
