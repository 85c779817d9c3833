#pragma once
// CRZTMSShippingOrderDlg: the entry and detail dialog of one waybill (运单) with its goods rows.
// The same object enters new waybills, shows saved ones with their stamps, modifies, copies,
// saves and prints them; other pages construct it without a window only to borrow its form.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/print/BatchPrintJob.h"

#include <memory>

class CMyDialog;

class CRZTMSShippingOrderDlg : public CRZBaseDlg, public CBatchPrintDocument
{
  public:
    static constexpr UINT kTemplate = 209;
    static constexpr const char* kTable = "RZ_SHIPPING_ORDER";
    static constexpr const char* kGoodsList = "RZ_SHIPPING_ORDER_GOODS_LIST";
    // The goods grid's context menu and its one entry "删除".
    static constexpr UINT kGoodsMenu = 486;

    // The opener's option bit: the waybill is one of the local store's, read from it and saved to
    // it while the session is online (a waybill held back from the upload for the user to
    // complete); once saved it waits for the upload as any offline waybill does.
    static constexpr unsigned kOpenLocalWaybill = 0x1;

    explicit CRZTMSShippingOrderDlg(CWnd* pParentWnd);
    ~CRZTMSShippingOrderDlg() override;
    // Offline, and for a local waybill opened online.
    [[nodiscard]] bool KeepsRecordsLocally() const override;
    bool m_localWaybill = false;

    // ---- the editor (opening, record reply, buttons, caption) ----
    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    void UpdateCaption() override;
    void RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column) override;
    // A waybill row of a reply fills the form, and its goods rows the goods grid.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // ---- the form: built-in layout and completion pass ----
    // The built-in layout; view leaves out what only entry needs, canvas builds the designer's
    // 2100 x 1400 sheet. The caller owns the root.
    [[nodiscard]] CControlItem* BuildLayout(BOOL view, BOOL canvas);
    // The designed layout of the department, else the built-in one, completed for the editor.
    [[nodiscard]] CControlItem* BuildForm();

    // ---- toolbar and commands ----
    // The editor's bottom band: its command buttons, the save-and-print options above them and the
    // buttons at its right end; and the form's weight and volume units.
    struct ToolbarMeasures {
        int dialogWidth;
        int bandTop;   // the band's top, 80 above the dialog's bottom
        int textWidth; // "新建" as the buttons draw it
        int buttonWidth;
        int buttonHeight;
        int buttonTop;
        int buttonStep; // from one button's left to the next's
    };
    void CreateToolbar();
    void PlaceCommandButtons(const ToolbarMeasures& band);
    void PlaceUnitFields(const ToolbarMeasures& band);
    void PlacePrintOptions(const ToolbarMeasures& band);
    void OpenPrintDialog();
    int OnCommandId(int code, int id) override;
    // New or modified input, of the form or of the goods, not saved yet.
    [[nodiscard]] bool HasUnsavedInput() const;
    // Escape, 退出 and the close box ask it while HasUnsavedInput holds.
    CString UnsavedInputQuestion() override;

    // ---- saving and printing ----
    int CheckRequiredFields() override;
    void OnSaveItems(CAPPParamItem* request) override;
    // Offline, the waybill is kept in the local store for a later upload; a local waybill opened
    // online is kept there too, and a held one is from then on pending like the others.
    void SaveOffline(CAPPParamItem* request, bool insert, const char* api) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void PrintCurrent();
    void OnFunctionKey(int code, int virtualKey) override;
    void PrintAfterSave();
    // Nonzero when the document reached the printer.
    int PrintByTemplate(const CString& printType, const CString& templateId, int copies, int position,
                        BOOL preview);
    // The print dialog's hook: PrintByTemplate.
    int PrintWithTemplateId(const CString& printType, const CString& templateId, int copies,
                            int startPosition, int preview) override;
    // Hands one layout filled from the form to the print engine; nonzero when printed.
    virtual int PrintLayout(const CString& printType, const CString& templateId, CControlItem* layout,
                            int copies, int onePagePerCopy, int overlay, int position);

    // ---- record commands ----
    void OnNew(int code, int id) override;
    void OnCopyNew(int code, int id) override;
    void OnModify(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void ResetRecordForCopy();
    void ClearGoodsList();

    // ---- field behaviour ----
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnRightClick(int code, int listId) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnF1(int code, int key) override;
    void QueryQuotation();
    void LoadDestinations();
    void LoadRemarkHistory();
    void SetDocumentTitle();
    void ShowConsignmentHistory(int consignorOnly);
    void UpdateHistoryButtons();
    void LockNeedPickup();

    // The open print dialog (owned), null until the first print.
    std::unique_ptr<CMyDialog> m_printDialog;
    // Printing that waits for the save under way: after save, and the print dialog after save.
    int m_printAfterSave = 0;
    int m_printDialogAfterSave = 0;
    // The rows of the last record reply; the next-record arrow needs one.
    int m_recordReplyRows = 0;
    // Set once the record reply has been shown; the batch printer waits for it.
    int m_recordLoaded = 0;
    [[nodiscard]] int IsRecordLoaded() const { return m_recordLoaded; }
    [[nodiscard]] bool IsDocumentLoaded() const override { return m_recordLoaded != 0; }

  protected:
    // WM_HELP: F1 reaches OnF1 through the function keys, never a help window.
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    void OnDeleteGoodsRowCommand();
    DECLARE_MESSAGE_MAP()

  private:
    // The local store's update of a saved waybill (SaveOffline); a local waybill opened online
    // is released for the upload with it.
    [[nodiscard]] int UpdateLocalWaybill(CAPPParamItem* record);
    // The field of the form's table container, null when the form lacks it.
    [[nodiscard]] CControlItem* Field(const char* name) const;
    // Its live value (code page 936 for text); empty without the field.
    [[nodiscard]] CString FieldText(const char* name) const;
    // The live value of a top-level item of the dialog (the toolbar's options).
    [[nodiscard]] CString FieldTextTop(const char* name) const;
    void SetFieldText(const char* name, const CString& value);
    // The form's goods list, null without one.
    [[nodiscard]] CControlItem* GoodsList() const;
    // The new-waybill defaults of the opening (step 5 of the editor's initialisation).
    void ApplyNewDefaults();
    void ColourForm(CControlItem* root);
    void StyleGoodsGrid();
    void FillNewWaybillCombos();
    void QueryRecordAt(int position);
    // A print type's template: its default setting, else the first in use of the department.
    [[nodiscard]] CString DefaultTemplateId(const char* printType, bool useDefaultSetting) const;
    // Form builder pieces.
    void AdaptDesignedLayout(CControlItem* root);
    void CompleteForm(CControlItem* root, bool exists);
    void ShrinkTallForm(CControlItem* root);
    void CompleteKeysAndPricing(CControlItem* root);
    void CompleteDatesAndLimits(CControlItem* root);
    void CompleteTerms(CControlItem* root, bool exists);
    void CompleteSigners(CControlItem* root);
    void CompleteLookups(CControlItem* root);
    void CompleteRemarkButtons(CControlItem* root);
    void AddBottomBar(CControlItem* root);
    void CompleteAddressFields(CControlItem* root);
    void CompleteGoodsColumns(CControlItem* root, bool exists);
    void CompleteHiddenFields(CControlItem* root);
    void PlaceHistoryButton(CControlItem* field, int command);
    void MoveTitleToDialog(CControlItem* root);
    // Layout builder pieces.
    int AddStationRows(CControlItem* root, int y, int rowHeight, int unit, bool canvas);
    int AddPartyBlock(CControlItem* root, int y, int rowHeight, int unit, bool view);
    int AddGoodsList(CControlItem* root, int y, int rowHeight, int unit, int width, bool canvas);
    int AddPaymentRows(CControlItem* root, int y, int rowHeight, int unit);
    struct WaybillForm;
    // The title, the project row and the hidden keys; the title.
    CControlItem* AddWaybillHeading(const WaybillForm& layout);
    // The tracking box and the two seals from y; the y under them.
    int AddTrackingAndSeals(const WaybillForm& layout, int y);
    // The option boxes, the key hint and 短驳录入 on the last row.
    void AddWaybillFoot(const WaybillForm& layout, int y);
    // Save pieces.
    void RememberNameHistories();
    void ApplyNewDefaultsOnNew();
};

// The fee components of a waybill's total, each only when the total has no child of its name.
void AddShippingOrderFeeItems(CControlItem* total);
// The freight left when the other fee components are taken from total_fee, at the session's
// waybill fee decimals; never negative.
[[nodiscard]] INT64 CalcFreightFromTotal(const CAPPParamItem* waybill, int decimals);
