#pragma once
// The row colours of both 移库管理 tabs, by the task's "moving_status".

class CMyListCtrl;
class CRZTable;

void PaintMovingTaskRow(CMyListCtrl* grid, int rowId, const CRZTable* record);
