// Feeds arbitrary values to every typed header class: the first byte picks the class, the rest
// is the value. Each parsed header is written back and read again.
#include "src/HTTPAcceptCharset.h"
#include "src/HTTPAcceptEncoding.h"
#include "src/HTTPAcceptLanguage.h"
#include "src/HTTPAcceptRange.h"
#include "src/HTTPAge.h"
#include "src/HTTPAllow.h"
#include "src/HTTPAuthenticationInfo.h"
#include "src/HTTPAuthorization.h"
#include "src/HTTPCacheControl.h"
#include "src/HTTPConnection.h"
#include "src/HTTPContentBase.h"
#include "src/HTTPContentLanguage.h"
#include "src/HTTPContentLength.h"
#include "src/HTTPContentMD5.h"
#include "src/HTTPContentRange.h"
#include "src/HTTPCookie.h"
#include "src/HTTPDate.h"
#include "src/HTTPETag.h"
#include "src/HTTPExpect.h"
#include "src/HTTPFrom.h"
#include "src/HTTPLocation.h"
#include "src/HTTPMIMEVersion.h"
#include "src/HTTPProxyAuthenticate.h"
#include "src/HTTPProxyAuthorization.h"
#include "src/HTTPServer.h"
#include "src/HTTPSetCookie.h"
#include "src/HTTPTextField.h"
#include "src/HTTPTransferEncoding.h"
#include "src/HTTPWWWAuthenticate.h"
#include "src/UserAgent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

template <class T> std::unique_ptr<CHTTPHeader> MakeHeader()
{
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<CHTTPHeader> (*)();

constexpr Maker kHeaderMakers[] = {
    MakeHeader<CHTTPAcceptCharset>,
    MakeHeader<CHTTPAcceptEncoding>,
    MakeHeader<CHTTPAcceptLanguage>,
    MakeHeader<CHTTPAcceptRange>,
    MakeHeader<CHTTPAge>,
    MakeHeader<CHTTPAllow>,
    MakeHeader<CHTTPAuthenticationInfo>,
    MakeHeader<CHTTPAuthorization>,
    MakeHeader<CHTTPCacheControl>,
    MakeHeader<CHTTPConnection>,
    MakeHeader<CHTTPContentBase>,
    MakeHeader<CHTTPContentLanguage>,
    MakeHeader<CHTTPContentLength>,
    MakeHeader<CHTTPContentMD5>,
    MakeHeader<CHTTPContentRange>,
    MakeHeader<CHTTPCookie>,
    MakeHeader<CHTTPDate>,
    MakeHeader<CHTTPETag>,
    MakeHeader<CHTTPExpect>,
    MakeHeader<CHTTPFrom>,
    MakeHeader<CHTTPLocation>,
    MakeHeader<CHTTPMIMEVersion>,
    MakeHeader<CHTTPProxyAuthenticate>,
    MakeHeader<CHTTPProxyAuthorization>,
    MakeHeader<CHTTPServer>,
    MakeHeader<CHTTPSetCookie>,
    MakeHeader<CHTTPTextField>,
    MakeHeader<CHTTPTransferEncoding>,
    MakeHeader<CHTTPWWWAuthenticate>,
    MakeHeader<CUserAgent>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Maker make = kHeaderMakers[data[0] % (sizeof kHeaderMakers / sizeof kHeaderMakers[0])];
    std::vector<char> value(data + 1, data + size);
    auto header = make();
    const int n = header->Parse(value.data(), static_cast<int>(value.size()));
    if (n < -1 || n > static_cast<int>(value.size()))
        __builtin_trap();
    (void)header->GetValue();
    const std::string line = header->ToString();
    auto again = make();
    (void)again->Parse(line.data(), static_cast<int>(line.size()));
    return 0;
}
