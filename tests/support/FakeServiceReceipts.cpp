// The fake service's receipt actions: each posted receipt comes back in the state the service
// moves it to, as the receipt list pages read it.
#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <utility>

namespace
{

// A receipt path and the receipt state (or verification) it leaves.
constexpr std::pair<const char*, const char*> kReceiptMoves[] = {
    {"/api/signedRZSOrderReceipt", "signed"},      {"/api/unsignedRZSOrderReceipt", "waiting"},
    {"/api/signedDCSOrderReceipt", "signed"},      {"/api/unsignedDCSOrderReceipt", "waiting"},
    {"/api/recvedRZSOrderReceipt", "recved"},      {"/api/unrecvedRZSOrderReceipt", "signed"},
    {"/api/returnedRZSOrderReceipt", "returned"},  {"/api/unreturnedRZSOrderReceipt", "recved"},
    {"/api/sentDCSOrderReceipt", "sent"},          {"/api/unsentDCSOrderReceipt", "handin"},
    {"/api/signedSentRZSOrderReceipt", "sent"},    {"/api/unsignedSentRZSOrderReceipt", "waiting"},
    {"/api/handedReceipt", "handin"},              {"/api/unhandedReceipt", "signed"},
    {"/api/verifyRZSOrderReceipt", "verified"},    {"/api/unverifyRZSOrderReceipt", "unverified"},
};

} // namespace

std::string FakeService::ReceiptAction(const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [movePath, state] : kReceiptMoves) {
        if (path != movePath)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("msg", "ok");
        CAPPParamItem* items = reply.AddArray("items");
        if (const CAPPParamItem* posted = params.FindChild("items")) {
            for (const auto& receipt : posted->children) {
                CAPPParamItem* item = items->AddObject("item");
                item->AddChild("id", receipt->GetChildValue("id"));
                const std::string moved = state;
                if (moved == "verified" || moved == "unverified")
                    item->AddChild("is_receipt_verified", moved == "verified" ? "1" : "0");
                else
                    item->AddChild("receipt_state", moved);
                // The service echoes the stored signer of a signed receipt, identity number included.
                if (path.rfind("/api/signed", 0) == 0) {
                    for (const char* field : {"receipt_signer", "receipt_signer_idnumber"}) {
                        if (receipt->FindChild(field) != nullptr)
                            item->AddChild(field, receipt->GetChildValue(field));
                    }
                }
            }
        }
        return reply.ToJson();
    }
    return {};
}
