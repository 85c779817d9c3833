#pragma once
// The stand-in's master data on the record store (FakeServiceMasterData*.cpp): customers,
// carriers, suppliers and their interface records, clean-up requests, routes, projects, carrier
// contracts, quotations and the basic data.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;

// The samples each kind starts with, as the service held them before the day began.
void SeedMasterData(FakeRecordStore& store);
void SeedMasterContracts(FakeRecordStore& store);
void SeedMasterProjects(FakeRecordStore& store);
void SeedMasterRoutes(FakeRecordStore& store);
void SeedMasterQuotations(FakeRecordStore& store);
void SeedMasterBasicData(FakeRecordStore& store);

// The routes and their delivery regions (FakeServiceMasterDataRoutes.cpp); empty when the
// request is not theirs.
[[nodiscard]] std::string MasterRouteAnswer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
// The carrier and customer quotation lists (FakeServiceMasterDataQuotations.cpp); empty when
// the request is not theirs.
[[nodiscard]] std::string MasterQuotationAnswer(FakeService& service, const std::string& path,
                                                const CAPPParamItem& params);
// The basic-data entries (FakeServiceMasterDataBasics.cpp); empty when the request is not theirs.
[[nodiscard]] std::string MasterBasicDataAnswer(FakeService& service, const std::string& path,
                                                const CAPPParamItem& params);
// The carrier contracts in force (valid, not invalidated, running on the service's day) naming the
// parties sent, exactly when "strict" is sent (FakeServiceMasterDataContracts.cpp): what the
// project order form's look-ups offer.
[[nodiscard]] std::vector<std::map<std::string, std::string>>
CarrierContractsInForce(FakeRecordStore& store, const CAPPParamItem& params);
// A waybill statement's lines, each waybill billed on an invoice marked "make_invoice" "1"
// (FakeServiceMasterDataBasics.cpp).
[[nodiscard]] std::string MarkInvoicedWaybills(FakeRecordStore& store, const std::string& lines);
