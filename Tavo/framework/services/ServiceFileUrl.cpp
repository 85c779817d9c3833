#include "Tavo/framework/services/ServiceFileUrl.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/system/Log.h"
#include "src/text/WebAddress.h"

#include <strings.h>

namespace
{

// The scheme and host of a plain web address ("https://files.example.com"), without port, user
// or path; empty for anything else.
std::string_view ExportUrlOrigin(std::string_view address)
{
    if (!IsPlainWebAddress(address))
        return {};
    const size_t start = address.find("://") + 3;
    size_t end = std::string_view::npos;
    if (address.substr(start, 1) == "[") {
        // A bracketed IPv6 host holds colons of its own.
        end = address.find(']', start);
        if (end == std::string_view::npos)
            return {};
        ++end;
    } else {
        end = address.find_first_of(":/?#", start);
    }
    return address.substr(0, end);
}

} // namespace

std::vector<std::string> ServiceFileAddresses()
{
    std::vector<std::string> addresses;
    for (const CString& address :
         {DialogEnvironment().GetServerAddress(), DialogEnvironment().GetHostUrl("file")}) {
        if (!address.IsEmpty())
            addresses.push_back(address.str());
    }
    return addresses;
}

bool IsServiceFileUrl(std::string_view url, const std::vector<std::string>& serviceAddresses)
{
    const std::string_view origin = ExportUrlOrigin(url);
    if (origin.empty())
        return false;
    for (const std::string& address : serviceAddresses) {
        const std::string_view allowed = ExportUrlOrigin(address);
        if (!allowed.empty() && allowed.size() == origin.size() &&
            strncasecmp(allowed.data(), origin.data(), origin.size()) == 0)
            return true;
    }
    return false;
}

void DownloadServiceFile(const CString& url, const CString& path, CWnd* owner)
{
    // The address comes from the reply: only the service's own hosts are asked for the file.
    if (!IsServiceFileUrl(url.str(), ServiceFileAddresses())) {
        theLog.Write(kLogError, "%s,%d\n export file address refused", "Tavo", __LINE__);
        ShowWarningDlg("导出文件的下载地址不是服务器的地址，文件未下载！", owner);
        return;
    }
    DialogEnvironment().StartDownload(url, path);
}
