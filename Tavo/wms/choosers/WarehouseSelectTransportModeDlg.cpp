#include "Tavo/wms/choosers/WarehouseSelectTransportModeDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

struct TransportModeButton {
    int row;
    int column;
    int id;
    const char* caption;
    const char* name;
};

constexpr TransportModeButton kModeSetButtons[] = {
    {0, 0, kCmdExpress, "快递", "express"},
    {0, 1, kCmdPickUp, "仓库提货", "pickup"},
    {0, 2, kCmdDeliver, "客户自送", "self_delivery"},
    {1, 0, kCmdReturnCargo, "退货", "back"},
};

constexpr TransportModeButton kDeliveryButtons[] = {
    {0, 0, kCmdPickUp, "客户自提", "self_pickup"},         {0, 1, kCmdExpress, "快递", "express"},
    {0, 2, kCmdDeliver, "市内配送", "delivery"},           {1, 0, kCmdDirectTransport, "自运直送", "throuth"},
    {1, 1, kCmdLineDelivery, "专线送货", "line_delivery"}, {1, 2, kCmdLinePickUp, "专线自提", "line_pickup"},
};

constexpr int kModeCommands[] = {
    kCmdUnplacedTransportMode, kCmdDirectTransport, kCmdExpress,     kCmdLinePickUp,
    kCmdLineDelivery,          kCmdDeliver,         kCmdReturnCargo, kCmdPickUp};

} // namespace

CWarehouseSelectTransportModeDlg::CWarehouseSelectTransportModeDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择运输方式";
    m_backgroundColor = kPaletteCanvas;
    m_buttonMargin[3] = 0;
}

std::unique_ptr<CMyDialog> CWarehouseSelectTransportModeDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CWarehouseSelectTransportModeDlg>(args.owner);
    dialog->m_modeSet = args.mode;
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    return dialog;
}

void CWarehouseSelectTransportModeDlg::BuildModeButtons()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[1] = (m_requestedHeight - 0 - 0 - 30 - 100) / 2;
    m_buttonMargin[0] = (m_requestedWidth - 420) / 2;
    const TransportModeButton* buttons = m_modeSet ? kModeSetButtons : kDeliveryButtons;
    const size_t count = m_modeSet ? std::size(kModeSetButtons) : std::size(kDeliveryButtons);
    for (size_t n = 0; n < count; ++n) {
        const TransportModeButton& button = buttons[n];
        if (FindItemById(button.id) != nullptr)
            continue;
        const int x = m_buttonMargin[0] + 150 * button.column;
        const int y = m_buttonMargin[1] + 60 * button.row;
        if (CControlItem* item = AddButtonItem("big_button", button.caption, button.id, x, y, 120, 40))
            item->name = button.name;
    }
}

BOOL CWarehouseSelectTransportModeDlg::OnInitDialog()
{
    BuildModeButtons();
    CRZBaseDlg::OnInitDialog();
    m_backgroundColor = kPaletteCanvas;
    return TRUE;
}

int CWarehouseSelectTransportModeDlg::OnCommandId(int code, int id)
{
    for (int command : kModeCommands) {
        if (command != id)
            continue;
        const CControlItem* button = FindItemById(id);
        if (button == nullptr)
            return 1;
        m_modeName = button->name;
        EndDialog(IDOK);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
