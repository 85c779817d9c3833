#pragma once
// The service's receipt-picture page of a fleet dispatch order, opened in the user's browser.

#include "platform/base/CString.h"

#include <string>

// Only plain web addresses go to the browser: http or https, no credentials, no blanks and no
// characters that would end the address early.
[[nodiscard]] bool IsPlainWebHost(const std::string& host);

// The "web" host followed by "queryPicture.html?" (with a slash when the host lacks one), else
// the fallback host's "/zevadmin/queryPicture.html?", then the order's pictures. Empty without a
// positive id, without either host, or when the host is no plain http(s) address.
[[nodiscard]] CString BuildDispatchReceiptUrl(const CString& webHost, const CString& fallbackHost,
                                              const CString& id);
// "电子回单N份" (code page 936) for the service's receipt count: 0 unless it is a whole number of
// at least 1.
[[nodiscard]] CString ReceiptCountText(const CString& count);
