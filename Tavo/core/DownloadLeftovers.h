#pragma once
// The temporary files (".part") that a killed download leaves: the folders downloads write them
// to are kept in tavo.db as they are used, and every one of them, with the program's own
// "temp" and "data" folders, is cleaned at the next start.

#include <string>

#include "platform/base/CString.h"

// Keeps the folder among those to clean (the download agent's hook; any thread).
void RememberDownloadFolder(const std::string& folder);
// Removes the stale parts of every kept folder and of the program's own folders, then keeps
// each folder downloads use from now on.
void RemoveDownloadLeftovers(const CString& programFolder);
