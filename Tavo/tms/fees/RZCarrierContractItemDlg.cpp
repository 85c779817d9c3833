#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"

#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

using Mark = ContractPartField::Mark;
constexpr int kCarrierPartCaption = 80;

// Up to four to a row; a null name ends a row early.
constexpr ContractPartRow kCarrierPartRows[] = {
    {{"od_type", "combo", true, Mark::Required, false},
     {"price_type", "combo", true, Mark::Required, false},
     {"factory", "edit", false, Mark::Marked, false},
     {"vehicle_type", "combo", true, Mark::Marked, false}},
    {{"serial", "edit", false, Mark::Marked, true}, {"goods_name", "edit", false, Mark::None, true}, {}, {}},
    {{"package_name", "edit", false, Mark::None, false},
     {"box_type", "combo", false, Mark::None, false},
     {"box_weight", "edit", false, Mark::None, false},
     {}},
    {{"length", "edit", false, Mark::None, false},
     {"width", "edit", false, Mark::None, false},
     {"height", "edit", false, Mark::None, false},
     {}},
    {{"package_piece", "edit", false, Mark::None, false},
     {"package_weight", "edit", false, Mark::None, false},
     {"package_volume", "edit", false, Mark::None, false},
     {}},
    {{"item_weight", "edit", false, Mark::None, false},
     {"item_volume", "edit", false, Mark::None, false},
     {},
     {}},
    {{"price", "edit", false, Mark::None, false},
     {"folding_ratio", "edit", false, Mark::None, false},
     {},
     {}},
    {{"pickup_value", "edit", false, Mark::None, false},
     {"pickup_fee", "edit", false, Mark::None, false},
     {"delivery_value", "edit", false, Mark::None, false},
     {"delivery_fee", "edit", false, Mark::None, false}},
};

} // namespace

CRZCarrierContractItemDlg::CRZCarrierContractItemDlg(CWnd* owner) : CRZContractItemDlg(owner, CarrierContractKind())
{
}

void CRZCarrierContractItemDlg::BuildForm()
{
    BuildPartForm(kCarrierPartRows, 800, kCarrierPartCaption);
}
