#include "Tavo/core/RZMainTabSubDlg.h"

#include "platform/DialogTemplate.h"

namespace
{

void RegisterTabAreaTemplate()
{
    if (FindDialogTemplate(kMainTabTemplateId) != nullptr)
        return;
    DialogTemplate t;
    t.id = kMainTabTemplateId;
    t.style = WS_CHILD | WS_CLIPCHILDREN;
    t.cx = 200;
    t.cy = 150;
    RegisterDialogTemplate(t);
}

} // namespace

CRZMainTabSubDlg::CRZMainTabSubDlg() : CRZTab(kMainTabTemplateId, nullptr)
{
}

BOOL CRZMainTabSubDlg::CreateArea(CWnd* parent)
{
    RegisterTabAreaTemplate();
    return Create(kMainTabTemplateId, parent);
}
