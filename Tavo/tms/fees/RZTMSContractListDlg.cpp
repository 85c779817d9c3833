/*
 * Serves as the list page for every contract kind, in a header and an item variant chosen on
 * construction. The kind supplies the page def and the parts of the action paths. Commands pass
 * the right check first; header lists then handle new contracts and state actions themselves, and
 * everything else goes to the base.
 */
#include "Tavo/tms/fees/RZTMSContractListDlg.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/fees/ContractListPageDefs.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

CRZTMSContractListDlg::CRZTMSContractListDlg(CWnd* parent, const TmsContractKind& kind, bool items)
    : CRZContractMgSubDlg(parent, ContractListPageDef(kind, items)), m_kind(kind), m_items(items)
{
    if (items)
        m_queryType = "contract";
}

bool CRZTMSContractListDlg::IsCustomerSide() const
{
    // The comparison is by address, so it holds only for the kind objects these functions return.
    return &m_kind == &TmsCustomerContractKind() || &m_kind == &CustomerContractKind();
}

BOOL CRZTMSContractListDlg::OnInitDialog()
{
    CRZContractMgSubDlg::OnInitDialog();
    QueryProjectUsers("project_name");
    return TRUE;
}

int CRZTMSContractListDlg::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: a button's right holds for
    // each way.
    if (ToolRefused(Def()->tools, id))
        return 1;
    if (!m_items) {
        if (id == kCmdNew) {
            if (IsCustomerSide())
                OpenCustomerContract(1);
            else
                OpenCarrierContract(1);
            return 1;
        }
        if (const ContractStateAction* action = FindContractStateAction(id)) {
            // The path is joined from the kind's prefix, the action's verb and the kind's noun, so
            // one action table serves all kinds.
            RunStateAction(action->state, CString(m_kind.actionPrefix) + action->verb + m_kind.actionNoun);
            return 1;
        }
    }
    return CRZContractMgSubDlg::OnCommandId(code, id);
}
