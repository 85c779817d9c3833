/*
 * Builds a reply tree from an exchange's result and passes its ownership to the receiver. Both
 * public routes parse and stamp the tree, then meet in RouteReplyTree, which goes by dialogId: 0
 * means the main dialog's queue, any other value the dialog with that id. They differ in how the
 * body is read, and the paged route reports kHttpOk in every case.
 */
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/ReplyTargets.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "src/http/ResultCodes.h"
#include "src/json/Json.h"
#include "src/json/JsonPages.h"
#include "src/params/ParamItem.h"

#include <string>

std::unique_ptr<CAPPParamItem> BuildReplyTree(const APPRequestIdentity& request, int errorCode,
                                              const char* body, int bodyLength)
{
    auto tree = std::make_unique<CAPPParamItem>();
    if (errorCode != kHttpOk) {
        tree->AddChild("code", std::to_string(errorCode));
    } else if (body && bodyLength > 0) {
        // A body that is not JSON leaves the tree empty: the receiver sees no "code" "0".
        (void)ParseJsonText(tree.get(), body, bodyLength);
    }
    request.StampReply(*tree);
    return tree;
}

namespace
{

void RouteReplyTree(CRZAPIClient& client, const APPRequestIdentity& request, int errorCode,
                    std::unique_ptr<CAPPParamItem> tree)
{
    const auto errorParam = static_cast<LPARAM>(errorCode);
    if (request.dialogId == 0) {
        // Queued before the notice is sent, so the tree is there when the main window handles the
        // message.
        client.PushMainReply(tree.release());
        client.NotifyMain(WM_API_NOTIFY, kApiReplyQueued, errorParam);
        return;
    }
    if (errorCode != kHttpOk)
        client.NotifyMain(WM_API_NOTIFY, kApiReplyQueued, errorParam);
    // Catches both forms of an expired login: "code" comes from the service's JSON, or from
    // BuildReplyTree when the exchange itself ended with 401.
    if (tree->GetChildValue("code") == "401") {
        client.SetLoginState(kLoginNone);
        client.NotifyMain(WM_LOGIN_NOTIFY, kLoginAgain, 0);
    }
    CReplyTargets* targets = client.GetReplyTargets();
    // Released only after the dialog has accepted the tree; releasing earlier would leak it when
    // no dialog is found.
    if (targets && targets->PostReplyToDialog(request.dialogId, tree.get()))
        (void)tree.release();
    // Otherwise the dialog has closed: the tree is deleted here.
}

} // namespace

void RouteApiResult(CRZAPIClient& client, const APPRequestIdentity& request, int errorCode, const char* body,
                    int bodyLength)
{
    RouteReplyTree(client, request, errorCode, BuildReplyTree(request, errorCode, body, bodyLength));
}

void RouteApiResultInPages(CRZAPIClient& client, const APPRequestIdentity& request, char* body,
                           size_t bodyLength, size_t spanBytes)
{
    auto tree = std::make_unique<CAPPParamItem>();
    // A body that is not JSON leaves the tree empty, as BuildReplyTree leaves it.
    (void)ParseJsonBodyPages(tree.get(), body, bodyLength, spanBytes);
    request.StampReply(*tree);
    RouteReplyTree(client, request, kHttpOk, std::move(tree));
}
