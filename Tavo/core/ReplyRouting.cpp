#include "Tavo/core/ReplyRouting.h"

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/ReplyTargets.h"
#include "src/Json.h"
#include "src/ParamItem.h"
#include "src/ResultCodes.h"

#include <string>

namespace
{

constexpr const char* kStampNames[] = {"tag", "api", "cmd", "mflag", "q_seq"};

} // namespace

std::unique_ptr<CAPPParamItem> BuildReplyTree(UINT cmd, UINT seq, const char* apiPath, const char* tag,
                                              int flag, int errorCode, const char* body, int bodyLength)
{
    auto tree = std::make_unique<CAPPParamItem>();
    if (errorCode != kHttpOk) {
        tree->AddChild("code", std::to_string(errorCode));
    } else if (body && bodyLength > 0) {
        // A body that is not JSON leaves the tree empty: the receiver sees no "code" "0".
        (void)ParseJsonText(tree.get(), body, bodyLength);
    }
    for (const char* name : kStampNames)
        tree->RemoveChildren(name);
    tree->AddChild("tag", tag ? tag : "");
    tree->AddChild("api", apiPath ? apiPath : "");
    tree->AddChild("cmd", std::to_string(cmd));
    tree->AddChild("mflag", std::to_string(static_cast<unsigned int>(flag)));
    tree->AddChild("q_seq", std::to_string(seq));
    return tree;
}

void RouteApiResult(CRZAPIClient& client, UINT dialogId, UINT cmd, UINT seq, const char* apiPath,
                    const char* tag, int flag, int errorCode, const char* body, int bodyLength)
{
    std::unique_ptr<CAPPParamItem> tree =
        BuildReplyTree(cmd, seq, apiPath, tag, flag, errorCode, body, bodyLength);
    const auto errorParam = static_cast<LPARAM>(errorCode);
    if (dialogId == 0) {
        client.PushMainReply(tree.release());
        client.NotifyMain(kMsgApi, kApiReplyQueued, errorParam);
        return;
    }
    if (errorCode != kHttpOk)
        client.NotifyMain(kMsgApi, kApiReplyQueued, errorParam);
    if (tree->GetChildValue("code") == "401") {
        client.SetLoginState(kLoginNone);
        client.NotifyMain(kMsgLogin, kLoginAgain, 0);
    }
    CReplyTargets* targets = client.GetReplyTargets();
    if (targets && targets->PostReplyToDialog(dialogId, tree.get()))
        (void)tree.release();
    // Otherwise the dialog has closed: the tree is deleted here.
}
