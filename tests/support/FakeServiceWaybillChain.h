#pragma once
// The waybill's way through the branch on the record store: saved at 开单, listed by 运单管理,
// accepted, rejected, locked and marked there, and its receipt signed, received, returned and
// handed in on 回单管理 (FakeServiceWaybillChain.cpp).

#include "tests/support/FakeRecordStore.h"

#include <optional>
#include <string>

class CAPPParamItem;
class FakeService;

// A waybill the store numbered today (the samples' ids lie below the store's first).
[[nodiscard]] bool IsSavedHere(const std::string& id);
// The stored waybill of the request's "id", or else of its "number" (an editor's sample taken in
// when first asked for); nothing when the store holds neither.
[[nodiscard]] std::optional<FakeRecordStore::Record> RequestedWaybill(FakeRecordStore& store,
                                                                      const CAPPParamItem& params);
// The state of the waybill's receipt as the receipt has it now, over the waybill's record.
void ShowReceiptState(FakeRecordStore& store, const std::string& waybillId, CAPPParamItem& node);
// The waybill's legs on the stored transport orders carrying it, added to its "TRANSPORT_LIST".
void AddStoredLegs(FakeRecordStore& store, const std::string& waybillId, CAPPParamItem& waybill);
// The sample waybills' whole records (their fees, addresses and goods lines, as the editor opens
// them) written over the listed samples of the same ids.
void SeedWholeWaybills(FakeRecordStore& store);
// The editor's samples that no list of a test's stand-in shows, held from the start as the
// branch's waybills: in the demo's kept books, where looking one up must not add to the lists.
void HoldEditorSamples(FakeRecordStore& store);

// A new waybill as the service keeps it (its goods summed up in its header, its receipt waiting
// to be signed, its first tracking step), whether entered at 开单 or uploaded from an offline
// store; nothing when the store refuses it, with the refusal.
[[nodiscard]] std::optional<FakeRecordStore::Record>
StoreNewWaybill(FakeRecordStore& store, const CAPPParamItem& sent, std::string* refusal);
// The editor's saves of new and changed waybills; empty for other requests.
[[nodiscard]] std::string WaybillSaveAnswer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
// 查货's search over the stored waybills; empty for other requests.
[[nodiscard]] std::string WaybillSearchAnswer(FakeService& service, const std::string& path,
                                              const CAPPParamItem& params);
// 运单管理's list and state actions and 回单管理's list and receipt steps; empty for other requests.
[[nodiscard]] std::string WaybillChainAnswer(FakeService& service, const std::string& path,
                                             const CAPPParamItem& params);
// The waybill list of /api/queryRZSOrder (运单管理 and the other pages asking for waybills): the
// stored waybills meeting the request's conditions, paged as asked; empty for other paths.
[[nodiscard]] std::string WaybillListAnswer(FakeRecordStore& store, const std::string& path,
                                            const CAPPParamItem& params);
