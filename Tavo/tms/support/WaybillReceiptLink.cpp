#include "Tavo/tms/support/WaybillReceiptLink.h"

#include "src/text/StrUtil.h"

#include <string>

namespace
{

constexpr const char* kReceiptPage = "queryPicture.html?";
constexpr const char* kReceiptRows = "&offset=0&rows=80";

} // namespace

CString BuildWaybillReceiptLink(const CString& webHost, const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()))
        return {};
    std::string base;
    if (!webHost.IsEmpty()) {
        base = webHost.str();
        if (base.back() != '/' && base.back() != '\\')
            base += '/';
        base += kReceiptPage;
    } else if (!fallbackHost.IsEmpty()) {
        base = std::string(fallbackHost.str()) + "/zevadmin/" + kReceiptPage;
    } else {
        return {};
    }
    return CString((base + "order_id=" + id.str() + "&type=rz_receipt" + kReceiptRows).c_str());
}

CString BuildWaybillStartReceiptLink(const CString& fallbackHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()) || fallbackHost.IsEmpty())
        return {};
    return CString((std::string(fallbackHost.str()) + "/zevadmin/" + kReceiptPage +
                    "shipping_order_id=" + id.str() + "&type=receipt" + kReceiptRows)
                       .c_str());
}
