#include "Tavo/pss/mes/RZMESMBOMMgDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/pss/mes/RZMESMBOMInfoDlg.h"

#include <memory>

namespace
{

// 替代品 and 非替代品 have no operation behind them and are not offered.
constexpr BomToolButton kProductionBomButtons[] = {
    {"mes_mbom_new", kCmdNew, "新建"},
    {"mes_mbom_delete", kCmdDelete, "删除"},
    {"mes_mbom_stop_set", kCmdDisable, "停用"},
    {"mes_mbom_stop_set", kCmdEnable, "启用"},
};

constexpr BomManagerSetup kProductionBomManager = {
    .title = "生产物料清单管理",
    .table = "MES_M_BOM",
    .uiTable = "ui_table_mes_m_bom",
    .list = CRZMESMBOMMgDlg::kList,
    .queryPath = "/api/queryMESMBom",
    .deletePath = "/api/deleteMESMBom",
    .event = "mes_m_bom",
    .deleteInvalidOnly = true,
    .rowTicks = true,
    .ownBottomMargin = false,
    .buttons = kProductionBomButtons,
    .editorWidth = 320,
    .editorHeight = 400,
};

} // namespace

CRZMESMBOMMgDlg::CRZMESMBOMMgDlg(CWnd* pParentWnd) : CRZMESEBomMgDlg(kProductionBomManager, pParentWnd)
{
}

std::unique_ptr<CMyDialog> CRZMESMBOMMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto manager = std::make_unique<CRZMESMBOMMgDlg>(args.owner);
    TakeOpenerArgs(*manager, args);
    return manager;
}

std::unique_ptr<CRZMESEBomInfoDlg> CRZMESMBOMMgDlg::MakeEditor()
{
    return std::make_unique<CRZMESMBOMInfoDlg>(this);
}
