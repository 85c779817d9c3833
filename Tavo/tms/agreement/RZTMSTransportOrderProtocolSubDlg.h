#pragma once
// CRZTMSTransportOrderProtocolSubDlg (货物运输协议): the goods transport agreement of one truck
// transport order as it prints: the parties, the goods totals, the freight by payment kind, the
// dates and the clauses filled from the order. The party fields can be corrected and saved back
// to the order; the rest is read-only. Its layout is the branch's first print template of its
// type, else a built-in A4 landscape page; the agreement tab hosts it and owns its commands.

#include "Tavo/framework/dialog/MyDialog.h"

#include <initializer_list>

class CRZTable;
class CRZTableContainer;

class CRZTMSTransportOrderProtocolSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    static constexpr const char* kPrintType = "ltll_agreement";
    static constexpr const char* kUpdatePath = "/api/updateRZTransportOrderProtocol";
    // The largest page side a template may size the window with, in tenths of a millimetre.
    static constexpr int kMaxPageSide = 12000;

    explicit CRZTMSTransportOrderProtocolSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void SetParentRecord(const CRZTable& record) override;
    void LoadParentRecord() override;
    void OnModify(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void OnFunctionKey(int code, int virtualKey) override;

    void LoadLayout();
    // Adds the built-in layout's root to the dialog's items on a 2970 x 2100 page; needs no
    // window, record or store.
    void BuildDefaultLayout();
    // The built-in page's measures and its bands, top down.
    struct AgreementPage;
    // A party's row: two fields with their captions.
    struct AgreementPartyRow {
        const char* first;
        const char* firstCaption;
        const char* second;
        const char* secondCaption;
    };
    void AddAgreementHeading(const AgreementPage& page);
    void AddAgreementParties(const AgreementPage& page);
    void AddAgreementGoods(const AgreementPage& page);
    void AddAgreementTerms(const AgreementPage& page);
    // A field through the UI table's column, its caption then replaced; the next x.
    int PlaceAgreementField(const AgreementPage& page, const char* name, const char* kind,
                            const char* caption, int x, int y, int captionWidth, int valueWidth,
                            CControlItem** placed = nullptr);
    // A block's label in the left margin, rows high.
    void AddAgreementLabel(const AgreementPage& page, const char* name, const char* dbType,
                           const char* caption, const char* value, int y, int rows);
    void AddPartyBlock(const AgreementPage& page, int top, std::initializer_list<AgreementPartyRow> rows);
    void FillGoodsList();
    void CopyRecordForPrint();
    void SetTitle();

    void SetGoodsRows(CRZTableContainer* goods) { m_goods = goods; }
    void SetOwnerPage(CMyDialog* page) { m_ownerPage = page; }
    [[nodiscard]] const CString& TemplateId() const { return m_templateId; }
    [[nodiscard]] CRZTable* TransportOrder() const { return m_transportOrder; }
    // The clause text the markers are filled in: the branch's clauses, else the order's own.
    [[nodiscard]] CString RawClauses() const;

  private:
    bool AdoptTemplate(CControlItem* root);
    void CompleteLayout(CControlItem* root);
    void ComposeClauses(CControlItem* form);
    void EnableOwnerItem(int id, bool enable);

    CString m_templateId;
    CRZTable* m_transportOrder = nullptr;
    CRZTableContainer* m_goods = nullptr;
    CMyDialog* m_ownerPage = nullptr;
    // The goods copies the list shows; owned here, freed on refill and destroy.
    std::vector<std::unique_ptr<CRZTable>> m_goodsCopies;
};
