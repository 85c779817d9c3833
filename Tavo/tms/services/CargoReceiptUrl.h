#pragma once
// Web addresses of the cargo tracking window: the service's receipt-picture page of a waybill,
// and the check that an address from the service may be handed to the desktop at all.

#include "platform/base/CString.h"

// The receipt pictures of the waybill: the "web" host followed by "queryPicture.html?" (with a
// slash when the host lacks one), else the fallback host's "/zevadmin/queryPicture.html?"; empty
// without either host or without a positive id.
[[nodiscard]] CString BuildCargoReceiptUrl(const CString& webHost, const CString& fallbackHost,
                                           const CString& id);
// The address the window starts with for a waybill it is opened on: the fallback host's
// "/zevadmin/queryPicture.html?" with the plain receipt type; empty without the host or a
// positive id.
[[nodiscard]] CString BuildCargoStartReceiptUrl(const CString& fallbackHost, const CString& id);
// True only for an http or https address whose host is the host of webHost or fallbackHost.
[[nodiscard]] bool IsServiceWebUrl(const CString& url, const CString& webHost, const CString& fallbackHost);
