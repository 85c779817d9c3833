#pragma once
// The stand-in's further master-data books (FakeServiceMasterData*.cpp): back to their samples,
// as each fake service starts from them.

#include <string>

class CAPPParamItem;
class FakeService;

void ResetMasterDataContractBooks();
void ResetMasterDataProjectBooks();
void ResetMasterDataRouteBooks();
void ResetMasterDataQuotationBooks();
void ResetMasterDataBasicBooks();

// The routes and their delivery regions (FakeServiceMasterDataRoutes.cpp); empty when the
// request is not theirs.
[[nodiscard]] std::string MasterRouteAnswer(const FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
// The carrier and customer quotation lists (FakeServiceMasterDataQuotations.cpp); empty when
// the request is not theirs.
[[nodiscard]] std::string MasterQuotationAnswer(const FakeService& service, const std::string& path,
                                                const CAPPParamItem& params);
// The basic-data entries (FakeServiceMasterDataBasics.cpp); empty when the request is not theirs.
[[nodiscard]] std::string MasterBasicDataAnswer(const FakeService& service, const std::string& path,
                                                const CAPPParamItem& params);
// A waybill statement's lines as the fixture gives them, each waybill billed on an invoice
// marked "make_invoice" "1" (FakeServiceMasterDataBasics.cpp).
[[nodiscard]] std::string MarkInvoicedWaybills(const std::string& lines);
