#pragma once
// The three paths a record editor reads, adds and saves its record by, taken in one step.

#include "Tavo/framework/dialog/MyDialog.h"

struct RecordPaths {
    CString query;
    CString insert;
    CString update;
};

inline void TakeRecordPaths(CMyDialog& dialog, const RecordPaths& paths)
{
    dialog.m_apiPaths[kPathMainQuery] = paths.query;
    dialog.m_apiPaths[kPathInsert] = paths.insert;
    dialog.m_apiPaths[kPathUpdate] = paths.update;
}
