#pragma once
// The files of a folder, as the program lists them by name.

#include <string>
#include <vector>

namespace platform
{

struct FolderFileEntry {
    std::string name; // code page 936
    // False when the name on disk has no exact code page 936 form: the name shown is not the
    // file's, and nothing may be opened by it.
    bool exact = true;
};

// The regular files of the folder (a code page 936 path), sorted by name; folders and anything
// else left out; empty when the folder cannot be read.
[[nodiscard]] std::vector<FolderFileEntry> ListFolderFiles(const std::string& folder);

} // namespace platform
