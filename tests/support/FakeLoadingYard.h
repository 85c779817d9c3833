#pragma once
// The fake service's loading yard: the waybills waiting in the branch's warehouse (the record
// store's waybills accepted and not yet loaded), the vehicle master and the documents (transport
// orders, dispatch bills and transport records) that vehicles are loaded under, with the goods on
// each; the oil-card picker reads the fleet's stored cards (FakeServiceOilCards.cpp). The
// documents are the record store's: the transport orders the one book every transport page
// reads, the dispatch bills those 派车记录 lists, the transport records a table of their own. A waybill
// is on at most one document: a load of a waybill already loaded is refused and changes nothing.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FakeService::LoadingYard
{
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The paths and goods table of one kind of document.
    struct Mode;

    explicit LoadingYard(FakeRecordStore& store);
    // The sample truck loaded this morning, with its goods, among the store's transport orders.
    static void Seed(FakeRecordStore& store);

    // The answer to a workbench path; empty when the request is none of the yard's.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // The ids of the waybills on a document's goods, in loading order.
    [[nodiscard]] std::vector<std::string> GoodsOf(const std::string& documentId) const;
    // How many goods rows of that waybill the yard holds, over every document.
    [[nodiscard]] int LoadCount(const std::string& waybillId) const;
    // A field of a document; empty when there is none.
    [[nodiscard]] std::string DocumentField(const std::string& documentId, const std::string& field) const;
    // The ids of the live documents of a table, in order.
    [[nodiscard]] std::vector<std::string> Documents(const std::string& table) const;
    // Adds store waybills until the department of the warehouse's samples has that many waiting
    // (a large warehouse).
    void FillWarehouse(size_t count);

  private:
    struct Document {
        std::string table;
        Fields fields;
        std::vector<Fields> goods;
        bool invalid = false;
    };

    static constexpr int kFirstGoodsId = 82001;
    // A sample document of the yard's file with its goods rows, numbered on from the counters.
    [[nodiscard]] static Document DocumentOf(FakeRecordStore& store, const CAPPParamItem& item,
                                             int& nextGoodsId, int& goodsSeq);
    static void KeepInStore(FakeRecordStore& store, const std::string& id, const Document& document);
    // A dispatch bill or transport record kept in its kind's tables, its goods rows apart.
    static void KeepStored(FakeRecordStore& store, const Mode& mode, const std::string& id,
                           const Document& document);
    // A dispatch bill or transport record of the workbench's; none for the kind's others.
    [[nodiscard]] std::optional<Document> StoredDocument(const Mode& mode, const std::string& id) const;
    [[nodiscard]] static const Mode* FindMode(const std::string& path, int& kind);
    [[nodiscard]] std::string Inventory(const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryDocuments(const Mode& mode, const CAPPParamItem& params) const;
    [[nodiscard]] std::string InsertDocuments(const Mode& mode, const CAPPParamItem& params);
    [[nodiscard]] std::string SaveDocuments(const Mode& mode, const CAPPParamItem& params, bool insertNew);
    [[nodiscard]] std::string InvalidateDocuments(const Mode& mode, const CAPPParamItem& params);
    [[nodiscard]] std::string LoadGoods(const Mode& mode, const CAPPParamItem& params);
    [[nodiscard]] std::string UnloadGoods(const Mode& mode, const CAPPParamItem& params);
    [[nodiscard]] std::string UnloadingPoints(const CAPPParamItem& params) const;
    void AppendDocument(CAPPParamItem* items, const Document& document, const Mode& mode) const;
    [[nodiscard]] std::optional<Fields> FindWaybill(const std::string& id) const;
    [[nodiscard]] bool IsLoaded(const std::string& waybillId) const;
    // Every document, the store's transport orders first; one by its id; one written back.
    [[nodiscard]] std::vector<std::pair<std::string, Document>> AllDocuments() const;
    [[nodiscard]] std::optional<Document> FindDocument(const std::string& id) const;
    void KeepDocument(const std::string& id, const Document& document);
    // A store's waybill taking the state of its place on a vehicle.
    void MoveWaybill(const std::string& waybillId, const char* state, const std::string& documentId);

    mutable std::mutex m_mutex;
    FakeRecordStore& m_store;
    int m_nextGoodsId = kFirstGoodsId;
};
