/*
 * Reduces a service reply to success or failure, testing for null before the code is read.
 */
#include "Tavo/framework/dialog/ReplyStatus.h"

#include "src/params/ParamItem.h"

bool ReplySucceeded(const CAPPParamItem* reply)
{
    return reply != nullptr && reply->GetChildValue("code") == "0";
}
