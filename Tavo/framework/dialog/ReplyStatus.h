#pragma once
// Whether the service did what a request asked: the one reading of a reply's outcome that every
// reply handler shares.

class CAPPParamItem;

// A reply succeeded only when its "code" is exactly "0"; no reply, a reply that was no JSON (no
// code at all) and any other code are failures.
[[nodiscard]] bool ReplySucceeded(const CAPPParamItem* reply);
