#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"

#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

using Mark = ContractPartField::Mark;
constexpr int kPartCaption = 100;

// Up to four to a row; a null name ends a row early.
constexpr ContractPartRow kPartRows[] = {
    {{"od_type", "combo", true, Mark::Required, false},
     {"price_type", "combo", true, Mark::Required, false},
     {"factory", "edit", false, Mark::Marked, false},
     {"vehicle_type", "combo", true, Mark::Marked, false}},
    {{"serial", "edit", false, Mark::Marked, true}, {"goods_name", "edit", false, Mark::None, true}, {}, {}},
    {{"origin_address", "edit", false, Mark::None, true},
     {"dest_address", "edit", false, Mark::None, true},
     {},
     {}},
    {{"package_name", "edit", false, Mark::None, false},
     {"box_type", "combo", false, Mark::None, false},
     {"model", "edit", false, Mark::None, false},
     {}},
    {{"length", "edit", false, Mark::None, false},
     {"width", "edit", false, Mark::None, false},
     {"height", "edit", false, Mark::None, false},
     {"specification", "edit", false, Mark::None, false}},
    {{"package_piece", "edit", false, Mark::None, false},
     {"package_weight", "edit", false, Mark::None, false},
     {"package_volume", "edit", false, Mark::None, false},
     {}},
    {{"item_weight", "edit", false, Mark::None, false},
     {"item_volume", "edit", false, Mark::None, false},
     {"folding_ratio", "edit", false, Mark::None, false},
     {}},
    {{"price", "edit", false, Mark::None, false}, {}, {}, {}},
};

} // namespace

CRZCustomerContractItemDlg::CRZCustomerContractItemDlg(CWnd* owner) : CRZContractItemDlg(owner, CustomerContractKind())
{
}

void CRZCustomerContractItemDlg::BuildForm()
{
    BuildPartForm(kPartRows, 900, kPartCaption);
}
