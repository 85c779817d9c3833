#pragma once
// What 购买保险 (command 1417) of a document form opens, and the page 了解保险 (1418) opens: the document's
// policy, or a new policy for the document with its vehicle, freight, number and goods.

#include "platform/base/CString.h"

class CRZTable;
struct DialogOpenArgs;

// Fills the policy dialog's arguments for the form's table and record; false when the record
// names no policy and is no stored document, so nothing opens.
[[nodiscard]] bool WorkOutPolicyOpening(const CString& table, const CRZTable& record, DialogOpenArgs& args);
// The goods of a document as the policy describes them: pieces, weight and volume that are not
// zero, each trimmed and followed by its unit, joined by "," (UTF-8).
[[nodiscard]] CString PolicyGoodsDescr(const CRZTable& order);
// The policy-help page on the service's web host; empty unless the host is a plain http(s)
// address, since the page opens in the user's browser.
[[nodiscard]] CString PolicyHelpUrl();
