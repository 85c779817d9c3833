#pragma once
// CRZPSSOrderListPage: the purchase-order and the sales-order lists as one page. An order's life
// is the same on both: entry through the editor, the approval chain (submit, withdraw, approve,
// revoke), the stock move and its reversal, verification, invalidation and deletion. What the
// two lists tell apart is their row, PssOrderListVariant.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/pss/common/PssOrderListButtons.h"
#include "Tavo/pss/common/PssPageParts.h"

#include <span>

struct PssStockMove {
    int command;
    int reverseCommand;
    const char* question;        // after the note number, for the move
    const char* reverseQuestion; // after the note number, for its undoing
    const char* path;
    const char* reversePath;
};

struct PssApprovalPaths {
    const char* submit;
    const char* unsubmit;
    const char* approve;
    const char* unapprove;
};

struct PssOrderListVariant {
    // The list as a page: its table, list and layout, profile section, paths, the event its
    // editor publishes, its columns and its buttons.
    ListPageDef page;
    const char* editorKind; // the order type the editor is opened with
    PssApprovalPaths approval;
    PssStockMove move;
    // The export template button beside 导出.
    int exportTemplateId;
    // Form flags the bar's supplier and state drop-downs add.
    int supplierFlags;
    int stateFlags;
    PssOrderListButtons (*buttonStates)(const CString& effectiveState);
};

class CRZPSSOrderListPage : public CRZMainClientSubDlg
{
  public:
    CRZPSSOrderListPage(CWnd* pParentWnd, const PssOrderListVariant& variant);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void OnModify(int code, int id) override;
    void UpdateButtons() override;

    [[nodiscard]] const PssOrderListVariant& Variant() const { return m_variant; }

  private:
    // The move and its undoing on the current row alone, after the question naming its note
    // number.
    void PostStockMove(bool reverse);

    const PssOrderListVariant& m_variant;
};
