#pragma once
// CRZWMSTransferDlg: the form of a goods ownership transfer (商品过户): stock that one customer
// holds in the current warehouse passes to another customer. In entry mode the user adds stock
// lines of the source customer, priced by its transfer rate, picks the target and saves once;
// in view mode the form shows a stored transfer's lines read-only and prints it.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;
struct TransferFormMeasures;

class CRZWMSTransferDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kGoodsList = "wms_transfer_list";

    explicit CRZWMSTransferDlg(CWnd* owner);
    ~CRZWMSTransferDlg() override;
    // The opener's form: mode 1 enters a transfer for the picked customer, any other mode shows
    // the stored transfer of the row "id".
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void SaveForm(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;

    void BuildForm();
    void LayoutButtonRow();
    // Command 1912: stock lines of the source customer from the stock picker, on top.
    void AddStockLines();
    // Command 1449: the selected line goes, without a question.
    void DeleteLine();
    [[nodiscard]] CControlItem* BuildPrintPage();

    // 1 entry mode, 0 view mode.
    int entryMode = 0;
    // The form's title (UTF-8): the department's title and "过户单".
    CString titleText;
    // The source customer's id, as picked at the opener.
    CString sourceCustomerId;

  private:
    // The form's hidden ids and fields, with their marks and first values.
    void BuildTransferFields(CControlItem& form);
    void AddTitle(const TransferFormMeasures& measures);
    void AddLinesList(const TransferFormMeasures& measures);
    void QueryRates(int offset);
    int rateSeq = 0;
    // The rate rows are all in (or their query failed): lines may be priced.
    int ratesReady = 0;
    // A save under way or done: the form sends its lines once.
    int saveSent = 0;
    int saved = 0;
};
