#pragma once
// CRZMESEBomMgDlg: 设计BOM管理, the design bill of materials of one goods item of the warehouse
// goods master: the item's code and name over the list of its component lines, with new,
// delete, stop and re-enable. Lines are entered and changed in CRZMESEBomInfoDlg; the list
// follows the "mes_e_bom" data-change event.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/pss/mes/BomDialogSetup.h"

#include <memory>

struct DialogOpenArgs;
class CRZMESEBomInfoDlg;

class CRZMESEBomMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_mes_ebom_mg";

    explicit CRZMESEBomMgDlg(CWnd* pParentWnd = nullptr);
    // The seam's creator: the goods row's fields become goodsRecord.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;

    void AddToolButtons(CControlItem* list);
    // 1: a new line of the goods item; 2 and 3: the current line.
    void OpenEditor(int mode);

    CRZTable goodsRecord;

  protected:
    CRZMESEBomMgDlg(const BomManagerSetup& setup, CWnd* pParentWnd);
    // The opener's goods row and size, given to a manager made by a creator.
    static void TakeOpenerArgs(CRZMESEBomMgDlg& manager, const DialogOpenArgs& args);
    // The line editor of this bill of materials, not yet created.
    [[nodiscard]] virtual std::unique_ptr<CRZMESEBomInfoDlg> MakeEditor();

    const BomManagerSetup& m_setup;
};
