#pragma once
// Turns a finished exchange into a reply tree stamped with its request and hands it to its
// receiver: the dialog that asked, or the main dialog's reply list. The API client's result
// hook calls RouteApiResult on the worker thread that made the exchange.

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <memory>

class CAPPParamItem;
class CRZAPIClient;
struct APPRequestIdentity;

inline constexpr WPARAM kApiReplyQueued = 1; // WM_API_NOTIFY code: one main-dialog reply queued
inline constexpr WPARAM kLoginAgain = 3;     // WM_LOGIN_NOTIFY code: log in again after "401"

// The reply tree of one report: the JSON members of the body (or "code" with the error),
// followed by the request's stamps (APPRequestIdentity::StampReply).
[[nodiscard]] std::unique_ptr<CAPPParamItem> BuildReplyTree(const APPRequestIdentity& request, int errorCode,
                                                            const char* body, int bodyLength);

// Builds the tree and routes it: a dialog's reply goes to the dialog (or is dropped when the
// dialog has closed), with "401" starting a new login; any other reply goes to the main
// dialog's list. Runs on a worker thread.
void RouteApiResult(CRZAPIClient& client, const APPRequestIdentity& request, int errorCode, const char* body,
                    int bodyLength);
// The same for a good exchange whose large body lies in pages of its own (CHTTPMsg::TakeBodyPages):
// the tree is read from the pages and takes them over as its memory.
void RouteApiResultInPages(CRZAPIClient& client, const APPRequestIdentity& request, char* body,
                           size_t bodyLength, size_t spanBytes);
