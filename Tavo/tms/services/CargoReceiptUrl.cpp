#include "Tavo/tms/services/CargoReceiptUrl.h"

#include "src/text/StrUtil.h"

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

// The receipt-picture page the service's own web host always serves; empty without a host.
std::string BuiltInReceiptBase(const CString& fallbackHost)
{
    return fallbackHost.IsEmpty() ? std::string()
                                  : std::string(fallbackHost.str()) + "/zevadmin/queryPicture.html?";
}

CString ReceiptUrlOn(const std::string& base, const CString& id, const char* type)
{
    if (base.empty())
        return {};
    const std::string url =
        base + "shipping_order_id=" + std::string(id.str()) + "&type=" + type + "&offset=0&rows=80";
    return CString(url.c_str());
}

} // namespace

CString BuildCargoReceiptUrl(const CString& webHost, const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()))
        return {};
    if (webHost.IsEmpty())
        return ReceiptUrlOn(BuiltInReceiptBase(fallbackHost), id, "rz_receipt");
    std::string base = webHost.str();
    const char last = base.back();
    base += last == '/' || last == '\\' ? "queryPicture.html?" : "/queryPicture.html?";
    return ReceiptUrlOn(base, id, "rz_receipt");
}

CString BuildCargoStartReceiptUrl(const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()))
        return {};
    return ReceiptUrlOn(BuiltInReceiptBase(fallbackHost), id, "receipt");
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
