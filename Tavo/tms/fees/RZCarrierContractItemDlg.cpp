#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr int kCarrierPartCaption = 80;

// Up to four to a row.
constexpr FormField kCarrierPartRows[] = {
    {.name = "od_type", .kind = "combo", .fmt = kFmtReadOnly, .colour = FieldColour::Required, .at = {0, 0}},
    {.name = "price_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::Required,
     .at = {0, 1}},
    {.name = "factory", .at = {0, 2}},
    {.name = "vehicle_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 3}},
    {.name = "serial", .span = 2, .at = {1, 0}},
    {.name = "goods_name", .span = 2, .at = {1, 2}},
    {.name = "package_name", .at = {2, 0}},
    {.name = "box_type", .kind = "combo", .at = {2, 1}},
    {.name = "box_weight", .at = {2, 2}},
    {.name = "length", .at = {3, 0}},
    {.name = "width", .at = {3, 1}},
    {.name = "height", .at = {3, 2}},
    {.name = "package_piece", .at = {4, 0}},
    {.name = "package_weight", .at = {4, 1}},
    {.name = "package_volume", .at = {4, 2}},
    {.name = "item_weight", .at = {5, 0}},
    {.name = "item_volume", .at = {5, 1}},
    {.name = "price", .at = {6, 0}},
    {.name = "folding_ratio", .at = {6, 1}},
    {.name = "pickup_value", .at = {7, 0}},
    {.name = "pickup_fee", .at = {7, 1}},
    {.name = "delivery_value", .at = {7, 2}},
    {.name = "delivery_fee", .at = {7, 3}},
};
// The fields an item's type calls for.
constexpr const char* kCarrierPartMarked[] = {"factory", "vehicle_type", "serial"};

} // namespace

CRZCarrierContractItemDlg::CRZCarrierContractItemDlg(CWnd* owner)
    : CRZContractItemDlg(owner, CarrierContractKind())
{
}

void CRZCarrierContractItemDlg::BuildForm()
{
    BuildPartForm({kCarrierPartRows, kCarrierPartMarked}, 800, kCarrierPartCaption);
}
