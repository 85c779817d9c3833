#pragma once
// The drayage runs (短驳单) and their goods lines (短驳运单) on the record store, in both models
// (classic and v1) (FakeServiceDrayage.cpp): the editor's saves, the run list, one run read back
// with its lines, the waybill in stock a new line starts from, and the runs' and the lines' state
// steps; the write-off lists write off the same records.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's runs, numbered by their kind ("TH" pickup, "SH" delivery, "ZK" transport) +
// yymmdd + serial.
extern const StoreTable kDrayageOrderRecords;
// The goods lines of the runs, each under its run's "drayage_order_id".
extern const StoreTable kDrayageLineRecords;

// The sample runs, their lines apart under their runs, where the store holds none of them.
void SeedDrayageRuns(FakeRecordStore& store);
// The answer to a drayage run request; empty when the request is not one of them.
[[nodiscard]] std::string DrayageAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
// The goods lines as the per-goods lists read them (classic, distribution-centre and v1 paths)
// and the lines' own steps; empty when the request is not one of them (FakeServiceDrayageGoods.cpp).
[[nodiscard]] std::string DrayageGoodsAnswer(FakeRecordStore& store, const std::string& path,
                                             const CAPPParamItem& params);
// The stored lines of the runs named, each as the goods lists show it (with its run's driver,
// plate and number, and what it collects as "collect_freight" and "collection_fee"), as a drayage
// statement lists its runs' goods.
[[nodiscard]] std::vector<std::map<std::string, std::string>>
DrayageRunGoods(FakeRecordStore& store, const std::vector<std::string>& runIds);
// One stored line as the goods lists show it, as the v1 drayage statement's picker offers it.
[[nodiscard]] std::map<std::string, std::string>
DrayageGoodsRow(FakeRecordStore& store, const std::map<std::string, std::string>& line);
// The batch write-offs' lists of the open fees of the fleet's dispatch bills, the drayage runs and
// their goods lines, and the bills' plates; empty for other paths (FakeServiceUnpaidRuns.cpp).
[[nodiscard]] std::string UnpaidRunsAnswer(FakeService& service, const std::string& path,
                                           const CAPPParamItem& params);
