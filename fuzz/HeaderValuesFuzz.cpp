// Feeds arbitrary values to every typed header class: the first byte picks the class, the rest
// is the value. Each parsed header is written back and read again.
#include "src/http/headers/HTTPAcceptCharset.h"
#include "src/http/headers/HTTPAcceptEncoding.h"
#include "src/http/headers/HTTPAcceptLanguage.h"
#include "src/http/headers/HTTPAcceptRange.h"
#include "src/http/headers/HTTPAge.h"
#include "src/http/headers/HTTPAllow.h"
#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPCacheControl.h"
#include "src/http/headers/HTTPConnection.h"
#include "src/http/headers/HTTPContentBase.h"
#include "src/http/headers/HTTPContentLanguage.h"
#include "src/http/headers/HTTPContentLength.h"
#include "src/http/headers/HTTPContentMD5.h"
#include "src/http/headers/HTTPContentRange.h"
#include "src/http/headers/HTTPCookie.h"
#include "src/http/headers/HTTPDate.h"
#include "src/http/headers/HTTPETag.h"
#include "src/http/headers/HTTPExpect.h"
#include "src/http/headers/HTTPFrom.h"
#include "src/http/headers/HTTPLocation.h"
#include "src/http/headers/HTTPMIMEVersion.h"
#include "src/http/headers/HTTPProxyAuthenticate.h"
#include "src/http/headers/HTTPProxyAuthorization.h"
#include "src/http/headers/HTTPServer.h"
#include "src/http/headers/HTTPSetCookie.h"
#include "src/http/headers/HTTPTextField.h"
#include "src/http/headers/HTTPTransferEncoding.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"
#include "src/http/headers/UserAgent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Gives each header class a plain function of one common type, so that a table can hold them all.
template <class T> std::unique_ptr<CHTTPHeader> MakeHeader()
{
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<CHTTPHeader> (*)();

// The position in the table decides which class an input reaches: with 30 entries, a first byte of
// 34 picks index 4, CHTTPAge. Adding or moving an entry therefore sends existing inputs to other
// classes.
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

// The fuzzing engine calls this many times in one process. Both header objects are local, so
// nothing parsed from one input reaches the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Maker make = kHeaderMakers[data[0] % (sizeof kHeaderMakers / sizeof kHeaderMakers[0])];
    // A heap copy of exactly the value's length, with no terminating zero, lets a memory checker
    // catch a parser that reads past the length it was given. A one-byte input gives an empty
    // value.
    std::vector<char> value(data + 1, data + size);
    auto header = make();
    const int n = header->Parse(value.data(), static_cast<int>(value.size()));
    // The accepted results run from -1 up to the length of the value. A larger number would claim
    // bytes that were never supplied, so it stops the run.
    if (n < -1 || n > static_cast<int>(value.size()))
        __builtin_trap();
    (void)header->GetValue();
    // This is reached after a failed parse as well, so GetValue and ToString must also cope with a
    // header whose Parse returned -1.
    const std::string line = header->ToString();
    // A new object of the same class ensures that nothing from the first parse helps the second.
    // Its result is dropped: the rewritten text need not parse or compare equal, it only must not
    // bring the parser down.
    auto again = make();
    (void)again->Parse(line.data(), static_cast<int>(line.size()));
    return 0;
}
