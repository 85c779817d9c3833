#include "Tavo/core/DownloadLeftovers.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <vector>

#include "Tavo/store/EntryPoints.h"
#include "platform/system/Files.h"
#include "src/http/DownloadPartFiles.h"
#include "src/http/HTTPUA.h"

namespace
{

// The parts made outside the program's folders whose download has not ended, one a line.
constexpr const char* kPartsSetting = "download_part_files";
// Where an earlier version kept whole folders to clean: no longer read (a folder named there
// may be the user's), and emptied at the next start.
constexpr const char* kFoldersSetting = "download_part_folders";
// Downloads running at once are few; a list past this keeps its newest.
constexpr size_t kMaxParts = 256;

std::mutex thePartsLock;
// The program's own folders (with a "/" at the end), set at the start; their parts need no name.
std::vector<std::string> theOwnFolders;

std::string Slashed(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool InOwnFolder(const std::string& part)
{
    const std::string path = Slashed(part);
    for (const std::string& folder : theOwnFolders)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path.find('/', folder.size()) == std::string::npos)
            return true;
    return false;
}

std::vector<std::string> KeptParts()
{
    std::vector<std::string> parts;
    std::istringstream lines(GetConfigValue(kPartsSetting).str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            parts.push_back(line);
    return parts;
}

void KeepParts(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part + "\n";
    (void)SetConfigValue(kPartsSetting, CString(text.c_str()));
}

} // namespace

void RememberDownloadPart(const std::string& part)
{
    if (part.empty() || part.find('\n') != std::string::npos)
        return;
    const std::lock_guard<std::mutex> lock(thePartsLock);
    if (InOwnFolder(part))
        return;
    std::vector<std::string> parts = KeptParts();
    parts.push_back(part);
    if (parts.size() > kMaxParts)
        parts.erase(parts.begin(), parts.begin() + static_cast<long>(parts.size() - kMaxParts));
    KeepParts(parts);
}

void ForgetDownloadPart(const std::string& part)
{
    const std::lock_guard<std::mutex> lock(thePartsLock);
    if (InOwnFolder(part))
        return;
    std::vector<std::string> parts = KeptParts();
    const auto kept = std::find(parts.begin(), parts.end(), part);
    if (kept == parts.end())
        return;
    parts.erase(kept);
    KeepParts(parts);
}

void RemoveDownloadLeftovers(const CString& programFolder)
{
    const std::string own[] = {(programFolder + "temp\\").str(), (programFolder + "data\\").str()};
    std::vector<std::string> kept;
    {
        const std::lock_guard<std::mutex> lock(thePartsLock);
        theOwnFolders.clear();
        for (const std::string& folder : own)
            theOwnFolders.push_back(Slashed(folder));
        kept = KeptParts();
        if (!GetConfigValue(kFoldersSetting).IsEmpty())
            (void)SetConfigValue(kFoldersSetting, CString());
    }
    for (const std::string& folder : own)
        CHTTPUA::RemoveStaleParts(folder);
    // Only a name the program kept, and only while it still reads as a part of another run.
    for (const std::string& part : kept)
        (void)CHTTPUA::RemoveStalePart(platform::NativePath(part.c_str()));
    if (!kept.empty()) {
        const std::lock_guard<std::mutex> lock(thePartsLock);
        KeepParts({});
    }
    SetDownloadPartHooks(&RememberDownloadPart, &ForgetDownloadPart);
}
