#pragma once
// The address of a waybill's electronic receipts on the service's web pages.

#include "platform/base/CString.h"

// The host list's "web" entry followed by "queryPicture.html?" (with a slash when the entry lacks
// one), else the fallback host's "/zevadmin/queryPicture.html?", then "order_id=" and the id with
// the receipt type; empty without a host or a positive id.
[[nodiscard]] CString BuildWaybillReceiptLink(const CString& webHost, const CString& fallbackHost,
                                              const CString& id);
// The link before the waybill's reply: the fallback host with "shipping_order_id=" and the plain
// receipt type; empty without the host or a positive id.
[[nodiscard]] CString BuildWaybillStartReceiptLink(const CString& fallbackHost, const CString& id);
