#pragma once
// CRZTMSShippingOrderReceiptMgSubDlg: the page "回单管理" of the waybill receipts, in branch mode
// (the receipts of the waybills the branch took) or, with the distribution-centre flag set
// before its window exists, in distribution-centre mode (the waybills arriving there).

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

#include <span>
#include <vector>

struct ToolButtonDef;

class CRZTMSShippingOrderReceiptMgSubDlg : public CRZReceiptMgSubDlg
{
  public:
    explicit CRZTMSShippingOrderReceiptMgSubDlg(CWnd* pParentWnd = nullptr);

    // The query bar, the grid, its header buttons and the toolbar, then the page bar.
    void OnLayout() override;
    // The receipt commands of the mode's buttons need their rights, whether they come from a
    // button, a key or a post.
    int OnCommandId(int code, int id) override;

    // The list's own print layout (print type "receipt_list"): the branch's title, the list's
    // columns as shown (or the fixed ones for a page without a window) and the bottom bar; a new
    // tree the caller owns, in tenths of a millimetre.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // The receipt buttons of the mode and the user's rights, then 回单来源, 回单上传 and 打印,
    // from the left of the caption row at captionTop; with twoLines the last three start the
    // row's second line.
    void AddToolbar(CControlItem* list, int captionTop, bool twoLines);
    // Where the caption row's tool buttons would end on one line.
    int ToolbarEnd(const CControlItem* list, int captionTop);
    struct ReceiptTool {
        int id;
        const char* caption;
        const char* style;
        bool trailing; // 回单来源, 回单上传 and 打印: after a gap, or on the second line
    };
    std::vector<ReceiptTool> Tools() const;
    // The receipt buttons of the page's mode, by rights (ListPageDef.h).
    [[nodiscard]] std::span<const ToolButtonDef> ModeButtons() const;
    CSize ToolSize();
    // The thirteen fixed columns of the print layout, sized for a page of that width.
    void AddFixedPrintColumns(CControlItem* table, int width);
};
