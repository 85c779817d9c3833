/*
 * Lists a folder through std::filesystem in UTF-8 and hands the names back in GBK, marking those
 * that do not survive the conversion.
 */
#include "platform/system/FolderFiles.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform
{

std::vector<FolderFileEntry> ListFolderFiles(const std::string& folder)
{
    std::vector<FolderFileEntry> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(GbkToUtf8String(folder), error);
    if (error)
        return files;
    for (const auto& entry : entries) {
        std::error_code kindError;
        // Links to regular files pass; an entry whose kind cannot be read is skipped.
        if (!entry.is_regular_file(kindError))
            continue;
        const std::string onDisk = entry.path().filename().string();
        FolderFileEntry file;
        file.name = Utf8ToGbkString(onDisk);
        // Converting back exposes a character GBK lacks, because the result then differs from the
        // disk's name.
        file.exact = GbkToUtf8String(file.name) == onDisk;
        files.push_back(std::move(file));
    }
    // Orders by the GBK bytes, as directory order is unspecified.
    std::sort(files.begin(), files.end(),
              [](const FolderFileEntry& a, const FolderFileEntry& b) { return a.name < b.name; });
    return files;
}

} // namespace platform
