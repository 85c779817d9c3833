#include "Tavo/pss/mes/RZMESMBOMInfoDlg.h"

namespace
{

// The UI table has no columns for the parent goods: their captions are the design line's.
// sub_part_name is required as in the design line: the name comes only from a chosen entry.
constexpr BomFormField kProductionBomFields[] = {
    {"part_no", "edit", true, true, "主物料码"},
    {"part_name", "edit", true, true, "主物料名称"},
    {"sub_part_no", "combo", false, true},
    {"sub_part_name", "edit", true, true},
    {"quantity", "edit", false, false},
    {"process_type", "combo", false, false},
    {"is_replace", "combo", false, false},
};

constexpr BomEditorSetup kProductionBomEditor = {
    .title = "生产物料清单信息",
    .table = CRZMESMBOMInfoDlg::kTable,
    .uiTable = "ui_table_mes_m_bom",
    .queryPath = "/api/queryMESMBom",
    .insertPath = "/api/insertMESMBom",
    .updatePath = "/api/updateMESMBom",
    .fields = kProductionBomFields,
    .substituteSwitch = false,
    .ownValueColour = false,
};

} // namespace

CRZMESMBOMInfoDlg::CRZMESMBOMInfoDlg(CWnd* pParentWnd) : CRZMESEBomInfoDlg(kProductionBomEditor, pParentWnd) {}
