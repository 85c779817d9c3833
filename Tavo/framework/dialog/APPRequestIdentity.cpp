#include "Tavo/framework/dialog/APPRequestIdentity.h"

#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

constexpr const char* kStampNames[] = {"tag", "api", "cmd", "mflag", "q_seq"};

unsigned long ReadNumber(const CAPPParamItem& reply, const char* name)
{
    return std::strtoul(reply.GetChildValue(name).c_str(), nullptr, 10);
}

} // namespace

void APPRequestIdentity::StampReply(CAPPParamItem& reply) const
{
    for (const char* name : kStampNames)
        reply.RemoveChildren(name);
    reply.AddChild("tag", tag);
    reply.AddChild("api", apiPath);
    reply.AddChild("cmd", std::to_string(cmd));
    reply.AddChild("mflag", std::to_string(static_cast<unsigned int>(flag)));
    reply.AddChild("q_seq", std::to_string(seq));
}

APPRequestIdentity APPRequestIdentity::FromReply(const CAPPParamItem& reply)
{
    APPRequestIdentity identity;
    identity.cmd = static_cast<UINT>(ReadNumber(reply, "cmd"));
    identity.seq = static_cast<UINT>(ReadNumber(reply, "q_seq"));
    identity.apiPath = reply.GetChildValue("api");
    identity.tag = reply.GetChildValue("tag");
    identity.flag = static_cast<int>(ReadNumber(reply, "mflag"));
    return identity;
}
