#pragma once
// Who asked and what for: the part of a request that travels from the dialog through the API
// client's queue to the wire and comes back stamped on the reply tree.

#include "platform/base/WinTypes.h"

#include <string>

class CAPPParamItem;

struct APPRequestIdentity {
    UINT dialogId = 0;   // receiver of the reply; 0 is the main dialog
    UINT cmd = 0;        // given back as "cmd"
    UINT seq = 0;        // given back as "q_seq"
    std::string apiPath; // path of the URL, given back as "api"
    std::string tag;     // given back as "tag"
    int flag = 0;        // given back as "mflag"; bit 0 is quiet

    // Appends the stamps "tag", "api", "cmd", "mflag" and "q_seq" after dropping members of
    // those names, so that a stamped reply always tells which request it answers.
    void StampReply(CAPPParamItem& reply) const;
    // The identity a stamped reply carries. The dialog id is not stamped: it stays 0.
    [[nodiscard]] static APPRequestIdentity FromReply(const CAPPParamItem& reply);
};
