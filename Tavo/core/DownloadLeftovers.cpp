#include "Tavo/core/DownloadLeftovers.h"

#include <mutex>
#include <sstream>
#include <vector>

#include "Tavo/store/EntryPoints.h"
#include "src/http/DownloadPartFolders.h"
#include "src/http/HTTPUA.h"

namespace
{

// The kept folders, one a line.
constexpr const char* kFoldersSetting = "download_part_folders";
// Folders the user chose in turn are many; the oldest are forgotten past this.
constexpr size_t kMaxFolders = 64;

std::mutex theFoldersLock;

std::vector<std::string> KeptFolders()
{
    std::vector<std::string> folders;
    std::istringstream lines(GetConfigValue(kFoldersSetting).str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            folders.push_back(line);
    return folders;
}

} // namespace

void RememberDownloadFolder(const std::string& folder)
{
    if (folder.empty() || folder.find('\n') != std::string::npos)
        return;
    const std::lock_guard<std::mutex> lock(theFoldersLock);
    std::vector<std::string> folders = KeptFolders();
    for (const std::string& kept : folders)
        if (kept == folder)
            return;
    folders.push_back(folder);
    if (folders.size() > kMaxFolders)
        folders.erase(folders.begin(), folders.begin() + static_cast<long>(folders.size() - kMaxFolders));
    std::string text;
    for (const std::string& kept : folders)
        text += kept + "\n";
    (void)SetConfigValue(kFoldersSetting, CString(text.c_str()));
}

void RemoveDownloadLeftovers(const CString& programFolder)
{
    std::vector<std::string> folders = {(programFolder + "temp\\").str(), (programFolder + "data\\").str()};
    {
        const std::lock_guard<std::mutex> lock(theFoldersLock);
        for (const std::string& kept : KeptFolders())
            folders.push_back(kept);
    }
    for (const std::string& folder : folders)
        CHTTPUA::RemoveStaleParts(folder);
    SetDownloadPartFolderHook(&RememberDownloadFolder);
}
