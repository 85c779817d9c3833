#pragma once
// CRZWMSOrderDlg: the common base of the dialogs that show and edit one warehouse order (the
// stock-in and stock-out editors, the sorting form). It holds the order's header form and the
// sheet of grid pages below it, loading, edit mode and saving, the buttons by the order's
// state, the reactions to edited fields (fee totals, the unloading fee of the gross weight, the
// pallet limit) and the routing of the pages' rows into a save.

#include "Tavo/framework/dialog/WaitingSave.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

class CMyListCtrl;
struct WmsNoteContext;
class CRZWMSOrderListSubDlg;

// The unsaved changes among a dialog's items.
[[nodiscard]] int ModifiedItemCount(const CMyDialog& dialog);

class CRZWMSOrderDlg : public CRZBaseDlg
{
  public:
    // The grid pages the editor may show, in the order the operations walk them.
    enum PageSlot {
        kTOrderPage,
        kGoodsItemPage,
        kGoodsListPage,
        kChargePage,
        kExpensePage,
        // The stock-in side of a sorting order; its stock-out side is the goods list.
        kSortingInPage,
        kPageSlotCount
    };

    CRZWMSOrderDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZWMSOrderDlg() override;

    BOOL OnInitDialog() override;
    void UpdateDirtyFlags() override;
    // 1 once the order and the rows of its goods pages are in (a readiness test for printing).
    int IsRecordDirty() override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;
    void SaveForm(int code, int id) override;
    void OnModify(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // Asked while a new or edited order holds typed fields or goods lines not yet saved.
    CString UnsavedInputQuestion() override;
    // A value picked in a combo of the form: the consignee's companions and the units.
    void OnItemChanged(int code, int id) override;
    // The consignee block (and a stock-out order's stations) from a T order, only where empty.
    void FillPartiesFromOrder(const CRZTable& order);

    // ---- the customer's warehouse rate ----
    // The hidden "RZ_CUSTOMER" group and the holders "customer_rate" and "goods_rate"; the
    // editors call it before the base initialisation.
    void AddRateHolders();
    void QueryCustomerRate();
    void QueryGoodsRate(const CString& number);
    // One goods-rate query per distinct goods code of the goods list.
    void QueryGoodsRatesOfLines();
    // Command 1912: goods from the customer-goods picker into the goods list, with their rates.
    void AddGoodsFromPicker();
    // Command 1912 of the stock-out editor: stock rows picked in the stock picker become goods
    // lines linked to their stock rows.
    void AddGoodsFromStock();
    // The flat per-order prices ("c_type" 7) of the customer's rate into their fee items.
    void ApplyCustomerRateLines();
    // The customer's own handling rates into "RZ_CUSTOMER", once the order's customer is known.
    void QueryCustomerRecord();
    // Rate replies of a full chunk ask for the next one before the reactions run.
    void OnQueryReply(CAPPParamItem* reply) override;
    // The six totals with their units, then the base's fill.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    // ---- end of the customer's warehouse rate ----

    // ---- fees ----
    void CalcOrderFees();
    // The handling-fee lines again after a line changed, only while the order is edited: once
    // per turn of the message loop, however many lines changed in it.
    void RecalcFeeLines();
    void CalcLineFees(CMyListCtrl* grid, int rowId);
    void CalcPalletFees();
    void CalcBoxUnstuffingFee();
    // The parts of "r_total_fee" and "total_fee" as child items of the totals.
    void SetupFeeTotals();
    // The goods grid the fees are computed over (the T orders of a batch order), or null.
    [[nodiscard]] CMyListCtrl* FeeGoodsGrid() const;
    // ---- end of fees ----

    // ---- actions on the saved order ----
    // 1 to go on: the planned and actual quantities agree, or the user goes on anyway.
    int CheckPlannedQuantities();
    // While the goods items page waits for its rows, planned and actual quantities cannot be
    // compared: 入库 and 出库 stay off and are refused.
    [[nodiscard]] bool GoodsItemsDue() const;
    void StockIn();
    void StockOut();
    void TakeOffGoods();
    // The prints 1372 (delivery), 1373 (receiving), 1902 (the order) and 1970 (shipping) through
    // a goods page, once the order is saved and its quantities agree.
    void PrintNote(int commandId);
    void CancelTakeOff();

    // The page of that class through the dialog seam, added to the sheet under the title; left
    // out (with one debug line) when no creator is registered. The page, or null.
    // The page is prepared (its own settings) before its window is made.
    CRZWMSOrderListSubDlg* AddSubPage(PageSlot slot, const char* className, const char* title, int tabWidth,
                                      int tabIndex,
                                      const std::function<void(CRZWMSOrderListSubDlg&)>& prepare = {});
    [[nodiscard]] CRZWMSOrderListSubDlg* GetPage(PageSlot slot) const { return pages[slot]; }
    // The grids' editing, T orders, goods items and goods list in this order.
    virtual void SetGridsEditable(BOOL editable);

    // The order form the editor builds for its kind and settings, with the hidden "op" and
    // "op_name" added when missing; it stays among the editor's items. Null without a form (and
    // always here: the stock-in and stock-out editors build one).
    virtual CControlItem* AddOperatorField() { return nullptr; }
    // The hidden "op" and "op_name" (制单人) added to the form where it lacks them; the form, null
    // without one.
    static CControlItem* WithOperatorItems(CControlItem* form);
    // The hidden fee items of the compact form that the container lacks.
    void BuildFeeSectionW1(const UITableDef* uiTable, CControlItem* form);
    // The fee-quantity fields of form w3 from the left margin at y, seven to a row; the height
    // they took below y.
    int BuildFeeSectionW3(CControlItem* form, const UITableDef* uiTable, const CAPPParamItem& settings, int y,
                          int captionWidth, int valueWidth);
    // The lines of form w4 for the company's fee items from the left margin at y, eight places
    // to a row; with `measureOnly` nothing is made. A name the form holds or the lines placed
    // already, or one that is no plain field name, makes no field; the lines stop before the
    // dialog's edit ids pass 3000. The height they take below y.
    int BuildFeeSectionW4(CControlItem* form, const UITableDef* uiTable, const CAPPParamItem& feeItems, int y,
                          int captionWidth, int valueWidth, bool measureOnly);
    // The company's fee items of an order table when its charging mode prices by fee item; null
    // otherwise or when it has none.
    [[nodiscard]] static const CAPPParamItem* ChargedFeeItems(const char* orderName);
    // The form the session chooses: w1 when its "wi_no_fee" permission is in use or its option
    // "wms_order_ui" is "w1", w3 and w4 (where offered) for their values, else the standard one.
    enum class FormLayout { Standard, W1, W3, W4 };
    [[nodiscard]] static FormLayout ChosenLayout(bool offerW3, bool offerW4);
    // The order form handed to another dialog, for an editor without a window that goes right
    // after: taken out of this editor's items, made window-less, and the form and every item
    // under it owned by the adopter before it joins the adopter's items. Null without a form.
    CControlItem* HandOverOrderForm(CMyDialog& adopter);

    // A goods page whose rows stopped at the framework's row cap: the order may not be saved,
    // since the rows it does not show would be lost.
    [[nodiscard]] bool AnyPageAtRowCap() const;

    // "invalid", "verified" or the order's state field: what the buttons go by.
    [[nodiscard]] CString GetEffectiveState() const;
    // Re-queries the order; with refreshPages the goods pages load their rows again too.
    void ReloadOrder(BOOL refreshPages);
    void RefreshGoodsItems();
    // The goods-item, goods-list and fee pages query their rows again, except the one given.
    void RefreshOtherPages(CMyDialog* except);
    // A copy of the record as a new goods item.
    void AddGoodsItemRow(const CRZTable& record);
    // When the edited item is a part of the total, the total becomes the sum of its parts: 1;
    // else 0 and nothing changes.
    int SumFeeParts(CControlItem* item, const char* totalName);
    // A fee kept without a window hears no edit: its totals follow it here as they follow an edit.
    void SumWindowlessFee(CControlItem* item);

    // What sets the stock-in and the stock-out order apart: the caption, the goods list, the print
    // type, the service's paths ("in" or "out") and the order's kind (orderKind).
    struct StockOrderKind {
        const char* caption;
        const char* goodsList;
        const char* printType;
        const char* direction;
        int orderKind;
    };
    // The stock order's caption, lists and print type, and its table, state field and paths.
    void UseStockOrder(const StockOrderKind& kind);
    // 生成运单 beside the top bar, saved with the order: it joins the form.
    void AddWaybillChoice(CControlItem& form);
    // The focus goes to the contract number where the form shows one: FALSE, as OnInitDialog
    // answers when it set the focus itself; else TRUE.
    BOOL FocusContractNumber();

    // 3 a stock-in order, 4 any other.
    int orderKind = 0;
    int sheetX = 0;
    int sheetY = 0;
    int sheetHeight = 0;
    int recordLoaded = 0;
    int goodsListLoaded = 0;
    int goodsItemsLoaded = 0;
    int refreshPagesOnLoad = 1;
    CRZSubSheet subSheet;
    // Layout values: margin, form top, row height, button-row height, caption band.
    int margin = 10;
    int formTop = 28;
    int rowHeight = 26;
    int buttonRowHeight = 50;
    int captionBand = 30;

  protected:
    // A new order of the type, made now, in the session's warehouse unless the opener chose one.
    void StartNewOrder(const char* orderType);
    // A new stock order of the direction ("in", "out"): a draft of the user signed in.
    void StartNewStockOrder(const char* direction);
    // Asks quietly for the stored order by its id and department; false, nothing asked, for an
    // order not stored.
    bool QueryStoredOrder();
    // What the built-in notes take from the editor and the session.
    [[nodiscard]] WmsNoteContext NoteContext() const;
    // The grid pages by the order's kind and the user's fee rights (the rights named after the
    // prefix), in the sheet; the goods list alone stands in the sheet's place.
    void CreateOrderPages(const char* goodsListTitle, const char* rightPrefix);
    // The form container's item of that name; null without it.
    [[nodiscard]] CControlItem* FormItem(const char* name) const;

    // The posted message that runs one fee computation for every goods-rate reply before it.
    static constexpr UINT kFeeRecalcMessage = WM_USER + 140;
    LRESULT OnFeeRecalc(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    // The grid of the page's goods list (named like the editor's main list), or null.
    [[nodiscard]] CMyListCtrl* GoodsListGrid(CControlItem** listItem = nullptr) const;
    // A quiet rate query of its own sequence number, so that its next chunk repeats it.
    void SendRateQuery(const char* tag, CAPPParamItem& params);
    // The reactions to a finished "RZ_CUSTOMER", "customer_rate" or "goods_rate" reply.
    void OnRateQueryFinished(const std::string& tag);
    // One fee computation after the goods-rate replies that have arrived by then.
    void PostFeeRecalc();
    // A rate is still out, or the fees it priced are not worked out yet: a save waits for them.
    [[nodiscard]] bool RatesDue() const
    {
        return !rateQueries.empty() || feeRecalcPosted != 0 || customerRecordDue != 0;
    }
    // The save pressed before the rates were in runs once they are.
    void ResumeSaveAfterRates();
    // The fee kinds' rate lines and the order-level writes; false when an amount left 64 bits.
    struct FeeWrites;
    [[nodiscard]] bool PlanLineFees(CMyListCtrl* grid, int rowId, FeeWrites& writes);
    [[nodiscard]] bool PlanPalletFees(FeeWrites& writes);
    void ApplyFeeWrites(const FeeWrites& writes);
    // Done (1357) or undone (1358) after the question.
    void PostDone(bool done);
    // The stock-in time of a done order again (1609).
    void ModifyInTime();
    // The date and time the user enters in the date dialog under the caption; empty when cancelled.
    std::string AskDateTime(const char* caption, const CString& start, bool checkStart);
    // One action on the order: "items" holding one "item" with the fields, to the path.
    void PostOrderAction(const char* path, std::initializer_list<std::pair<const char*, CString>> fields);

    // The edited item's own reactions: the unloading fee of the gross weight and the pallet
    // limit.
    void CalcGrossUnloadingFee(CControlItem* item);
    void CheckPalletLimit(CControlItem* item);

    // The pages by slot; a page shown in the sheet belongs to the sheet's tab, any other to the
    // editor.
    CRZWMSOrderListSubDlg* pages[kPageSlotCount] = {};
    std::unique_ptr<CRZWMSOrderListSubDlg> ownedPages[kPageSlotCount];
    // Rate queries under way, by their sequence number: tag and parameters for the next chunk.
    std::map<int, std::pair<std::string, std::unique_ptr<CAPPParamItem>>> rateQueries;
    int rateQuerySeq = 0;
    int feeRecalcPosted = 0;
    // The posted computation follows an edit of the user's, not only rate answers: it writes
    // every fee anew.
    int feeRecalcForEdit = 0;
    CWaitingSave saveAfterRates;
    int customerRecordAsked = 0;
    // The customer's record, whose handling rates a new order is saved with, is still out.
    int customerRecordDue = 0;
};

// The first rate line of the node whose "f_type" and "box_type" are those given, or null.
[[nodiscard]] const CAPPParamItem* FindRateByBoxType(const CAPPParamItem* rates, const char* feeType,
                                                     const CString& boxType);
// A rate line may write into the form item of this name: a fee item, never a key or a flag.
[[nodiscard]] bool IsRateFeeItemName(const CString& name, const CString& valueKind);
