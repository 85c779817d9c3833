#pragma once
// What the route page and the delivery-region page share: the tool row by right, the button
// rule over the acting rows (stopped when is_deactive is not exactly "0"), the delete of
// stopped routes only, and the per-route region editor of a route.

#include <span>

class CMyDialog;
class CString;
struct ToolButtonDef;

// The route page's tools in its caption row.
[[nodiscard]] std::span<const ToolButtonDef> RouteToolButtons();
// The region page's: 删除 and 配送区域, the others having no path or handler there.
[[nodiscard]] std::span<const ToolButtonDef> RegionToolButtons();
// 配送区域 by the current row; 启用 for stopped rows, 停用 for active ones, 删除 for stopped ones.
// Without a state field every row counts as stopped.
void UpdateLineButtons(CMyDialog& page, bool hasStateField);
// The acting rows that are stopped routes, posted to the delete path after the question.
void DeleteStoppedLines(CMyDialog& page);
// CRZLineRegionDlg for the route, modal at 1024 x 700 fitted to the screen; nothing without a
// stored route id.
void OpenLineRegions(CMyDialog& page, const CString& lineId);
