#pragma once
// CRZWMSEOrderDlg: "订单信息", one e-commerce order: its header in eight rows of fields and its
// goods lines in a grid that only shows what the service returns. Saved as a new order or as a
// change, and invalidated, through the framework's commands.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <utility>
#include <vector>

struct DialogOpenArgs;

class CRZWMSEOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WMS_E_ORDER";
    static constexpr const char* kGoodsList = "WMS_E_ORDER_GOODS_LIST";
    static constexpr int kCaptionBand = 32;
    static constexpr int kButtonBand = 48;
    // The size the form needs to show its fields, goods list and button row side by side.
    static constexpr int kFormWidth = 1200;
    static constexpr int kFormHeight = 780;

    explicit CRZWMSEOrderDlg(CWnd* pParentWnd);
    ~CRZWMSEOrderDlg() override;
    // New with the opener's new-record flag, else for the record id it hands over.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The record's reply fills the form, and its goods-line array the goods grid; a save's
    // reply the same way.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    // The goods lines are shown only: no column takes input.
    void SetupEditableColumns(CControlItem* list) override;

  private:
    void BuildForm();
    void BuildButtons();
    // Copies of the reply's record arrays named like a list of the form, with that list: the
    // framework takes the record out of a save's reply before the lists could read it.
    using RecordLists = std::vector<std::pair<CControlItem*, std::unique_ptr<CAPPParamItem>>>;
    [[nodiscard]] RecordLists TakeRecordLists(CAPPParamItem* reply) const;
    void ShowRecordLists(const RecordLists& lists);
};
