/*
 * Prepares a plain dialog over RZ_3PL_ORDER: the constructor only fills in the members for table,
 * state field, service paths and look, and leaves the behaviour to CRZBaseDlg.
 */
#include "Tavo/tms/threepl/RZTMS3PLOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/tms/RecordPaths.h"

CRZTMS3PLOrderDlg::CRZTMS3PLOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "RZ_3PL_ORDER";
    m_stateField = "od_state";
    TakeRecordPaths(
        *this,
        {.query = "/api/query3PLOrder", .insert = "/api/insert3PLOrder", .update = "/api/update3PLOrder"});
    m_apiPaths[kPathInvalidate] = "/api/invalid3PLOrder";
    m_captionHeight = 32;
    m_backgroundColor = kPaletteGrey239Back;
}
