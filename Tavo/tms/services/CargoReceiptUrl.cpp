#include "Tavo/tms/services/CargoReceiptUrl.h"

#include "src/StrUtil.h"

#include <string>

namespace
{

// The host of an http(s) address, lower-cased, without port and path; empty for anything else.
std::string CargoUrlHost(const std::string& url)
{
    size_t start = 0;
    if (url.rfind("http://", 0) == 0)
        start = 7;
    else if (url.rfind("https://", 0) == 0)
        start = 8;
    else
        return {};
    const size_t end = url.find_first_of(":/?#\\", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials before the host could hide another host behind a trusted name.
    if (host.find('@') != std::string::npos)
        return {};
    for (char& ch : host)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return host;
}

} // namespace

CString BuildCargoReceiptUrl(const CString& webHost, const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()))
        return {};
    std::string url;
    if (!webHost.IsEmpty()) {
        url = webHost.str();
        const char last = url.back();
        url += last == '/' || last == '\\' ? "queryPicture.html?" : "/queryPicture.html?";
    } else if (!fallbackHost.IsEmpty()) {
        url = std::string(fallbackHost.str()) + "/zevadmin/queryPicture.html?";
    } else {
        return {};
    }
    url += "shipping_order_id=" + std::string(id.str()) + "&type=rz_receipt&offset=0&rows=80";
    return CString(url.c_str());
}

bool IsServiceWebUrl(const CString& url, const CString& webHost, const CString& fallbackHost)
{
    const std::string host = CargoUrlHost(url.str());
    if (host.empty())
        return false;
    for (const CString& trusted : {webHost, fallbackHost}) {
        const std::string trustedHost = CargoUrlHost(trusted.str());
        if (!trustedHost.empty() && trustedHost == host)
            return true;
    }
    return false;
}
