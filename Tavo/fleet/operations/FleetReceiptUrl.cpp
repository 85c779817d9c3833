#include "Tavo/fleet/operations/FleetReceiptUrl.h"

#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>

bool IsPlainWebHost(const std::string& host)
{
    const size_t start = host.rfind("http://", 0) == 0 ? 7 : host.rfind("https://", 0) == 0 ? 8 : 0;
    if (start == 0 || host.size() <= start)
        return false;
    return std::none_of(host.begin(), host.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '?' || c == '#' || c == '@' ||
               c == '<' || c == '>' || c == '%';
    });
}

CString BuildDispatchReceiptUrl(const CString& webHost, const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()))
        return {};
    std::string url;
    if (!webHost.IsEmpty()) {
        url = webHost.str();
        if (!IsPlainWebHost(url))
            return {};
        const char last = url.back();
        url += last == '/' || last == '\\' ? "queryPicture.html?" : "/queryPicture.html?";
    } else if (!fallbackHost.IsEmpty() && IsPlainWebHost(fallbackHost.str())) {
        url = std::string(fallbackHost.str()) + "/zevadmin/queryPicture.html?";
    } else {
        return {};
    }
    // The id is all digits, so nothing in it needs encoding.
    url += "order_id=" + std::string(id.str()) + "&type=disp_receipt&offset=0&rows=80";
    return CString(url.c_str());
}

CString ReceiptCountText(const CString& count)
{
    const std::string text = count.str();
    int n = 0;
    // Whole numbers only, and no count that would not fit.
    if (!text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        n = std::stoi(text);
    CString shown;
    shown.Format("电子回单%d份", n >= 1 ? n : 0);
    return shown;
}
