#include "Tavo/tms/tracking/TrackPageUrl.h"

#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string>

CString BuildTrackPageUrl(const CString& webHost, const CString& id)
{
    std::string host = webHost.str();
    const bool web = host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0;
    // A host part that holds a query, a fragment or blanks is no plain host.
    const bool plain = host.find_first_of("?# \t\r\n") == std::string::npos;
    if (!web || !plain || !IsPositiveIntString(id.str()))
        return {};
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return CString((host + "/track/tracking.html?track_id=" + UrlEncode(id.str())).c_str());
}
