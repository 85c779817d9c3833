#pragma once
// What the start-up synchronisation's reply handlers share: reading a reply's outcome and
// paging members, and the failure message of a step.

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CAPPParamItem;
struct APPRequestIdentity;

// WM_API_NOTIFY codes of the start-up chain.
inline constexpr WPARAM kSyncPrepareMainUI = 3;
inline constexpr WPARAM kSyncNextUserUITable = 4;
inline constexpr WPARAM kSyncNextPrintTemplate = 5;
inline constexpr WPARAM kSyncNextUITable = 6;
inline constexpr WPARAM kSyncUserUITableVersions = 13;
inline constexpr WPARAM kSyncPrintTemplateVersions = 15;
inline constexpr WPARAM kSyncPrinterSetup = 16;
inline constexpr WPARAM kSyncFinished = 100;
inline constexpr WPARAM kSyncUploadOffline = 107;

// A request of the start-up chain: answered to the main dialog, command 0, sequence 0, flags 0.
[[nodiscard]] APPRequestIdentity MainDialogRequest(const char* path, const char* tag);
// A reply succeeded only when its "code" is exactly "0".
[[nodiscard]] bool ReplySucceeded(const CAPPParamItem* reply);
// The leading decimal number of a member's text; 0 when absent or not a number.
[[nodiscard]] int ReplyNumber(const CAPPParamItem* reply, const char* name);
// The user text of a reply code; the network failures get the network texts.
[[nodiscard]] CString ReplyErrorText(int code);
// The step's text, the error text of the reply's code, then "!".
[[nodiscard]] CString StepFailureText(const char* prefix, const CAPPParamItem* reply);

#include <functional>

// One batch of local writes as one exclusive transaction. A batch that cannot begin writes
// nothing; one whose writes report failure, or whose commit fails, is rolled back. False then
// (and logged with what it was).
bool RunLocalBatch(const char* what, const std::function<bool()>& writes);
