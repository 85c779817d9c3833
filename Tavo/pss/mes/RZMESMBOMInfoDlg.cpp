#include "Tavo/pss/mes/RZMESMBOMInfoDlg.h"

#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

// The UI table has no columns for the parent goods: their captions are the design line's.
// sub_part_name is required as in the design line: the name comes only from a chosen entry.
constexpr FormField kProductionBomFields[] = {
    {.name = "part_no", .caption = "主物料码:", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "part_name", .caption = "主物料名称:", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "sub_part_no", .kind = "combo", .colour = FieldColour::Required},
    {.name = "sub_part_name", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "quantity"},
    {.name = "process_type", .kind = "combo"},
    {.name = "is_replace", .kind = "combo"},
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

CRZMESMBOMInfoDlg::CRZMESMBOMInfoDlg(CWnd* pParentWnd) : CRZMESEBomInfoDlg(kProductionBomEditor, pParentWnd)
{
}
