#pragma once
// CStowageAddGoodsSubDlg: the goods picker through which a loading document takes rows out of
// stock. The stock list shows what the service offers, the loaded list collects what the user
// picks; a split row loads part of a row's quantities. After OK the opener takes the records of
// resultSet front to back and owns them; each carries the mode's key field and, unless that is
// "id", no "id".

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/goodspicker/StowageModes.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct DialogOpenArgs;

// A query-bar field with the caption and box widths it is laid at.
struct StowageBarSlot {
    CControlItem* item;
    int captionWidth;
    int valueWidth;
};

class CStowageAddGoodsSubDlg : public CRZBaseDlg
{
  public:
    explicit CStowageAddGoodsSubDlg(CWnd* pParentWnd);
    ~CStowageAddGoodsSubDlg() override;

    // The seam's creator: mode, sizes and record fields; option bit 0 all waybills, bit 1 no
    // supplier field; "origin_side", "pickup_batch_filter", "carrier_filter" and "loaded_ids"
    // (the key values the opener already carries, comma separated) as fields.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The opener's goods list: its records with a positive key value are never offered again.
    // They stay the opener's.
    void SetLoadedTables(CRZTableContainer* loaded);
    // A key value the opener already carries, known by its value alone.
    void AddLoadedKey(const CString& key);
    [[nodiscard]] const char* GetKeyField() const { return StowageKeyField(mode); }

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnListCode50(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    // The records the opener takes: what was loaded during this run.
    CRZTableContainer* GetMainTableContainer() override { return &resultSet; }

    void UpdateSourcePath(const CString& siteType);
    void AddCurrentRow();
    void AddAllRows();
    void RemoveCurrentRow();
    void RemoveAllRows();
    void SplitCurrentRow();
    // enable set: the split edits follow the split type; clear: the type goes back to "not".
    // With a record its quantities fill the edits and totals, without one they are emptied.
    void UpdateSplitControls(BOOL enable, const CRZTable* record);

    [[nodiscard]] CMyListCtrl* StockGrid() const;
    [[nodiscard]] CMyListCtrl* LoadedGrid() const;
    [[nodiscard]] bool IsNotLoaded(const CString& key) const { return loadedByKey.count(key.str()) == 0; }
    [[nodiscard]] size_t StockCount() const { return stockByKey.size(); }

    int showSupplier = 1;
    int allWaybills = 0;
    CString pickupBatchFilter;
    CString carrierFilter;
    CString loadedListName;
    // The records loaded during this run, in the order they were loaded; owns them.
    CRZTableContainer resultSet;
    int mode = -1;
    int originSide = 1;

  protected:
    void OnClose();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    [[nodiscard]] StowageSetup Setup() const;
    void BuildLayout();
    void AddQueryBar(int top, int left);
    // The bar's fields of the page's mode, added to the bar, each with its widths.
    std::vector<StowageBarSlot> AddQueryBarFields(CControlItem& bar);
    void AddSplitRow(int top, int left);
    void AddMoveButtons(int top);
    [[nodiscard]] CControlItem* StockList() const;
    [[nodiscard]] CControlItem* LoadedList() const;
    [[nodiscard]] CRZTable* SelectedStockRecord(int* rowId = nullptr) const;
    void DeleteStockRecords();
    // Takes the record out of the stock list's map and container (not deleting it).
    std::unique_ptr<CRZTable> ForgetStockRow(CRZTable* record, bool detach = true);
    void ShowInStock(CRZTable* record, int position);
    void MoveToLoaded(std::unique_ptr<CRZTable> record, int position);
    // False when the record has no key value; it then stays in the loaded list.
    bool ReturnRowToStock(CRZTable* record);
    void MergeIntoRemainder(CRZTable* remainder, std::unique_ptr<CRZTable> part);
    void ResetSplit() { UpdateSplitControls(FALSE, nullptr); }

    std::map<std::string, std::unique_ptr<CRZTable>> stockByKey;
    // Borrowed: the opener's records (null for a key known by value) and the loaded ones.
    std::map<std::string, const CRZTable*> loadedByKey;
    // Where each shown record sits, so that a move never scans a grid or a list.
    std::unordered_map<const CRZTable*, int> m_stockRows;
    std::unordered_map<const CRZTable*, CRZTableContainer::RecordList::const_iterator> m_resultPlaces;
    bool m_fillingSplit = false;
};
