/*
 * Gives the contract item dialog its carrier layout: the constructor passes the carrier kind to
 * the base, and the BuildForm override supplies the field table.
 */
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr int kCarrierPartCaption = 80;

// Up to four to a row, below the od_type's rows.
constexpr FormField kCarrierPartRows[] = {
    // The package and the box.
    {.name = "package_name", .at = {2, 0}},
    {.name = "box_type", .kind = "combo", .at = {2, 1}},
    {.name = "box_weight", .at = {2, 2}},
    // The measures.
    {.name = "length", .at = {3, 0}},
    {.name = "width", .at = {3, 1}},
    {.name = "height", .at = {3, 2}},
    {.name = "package_piece", .at = {4, 0}},
    {.name = "package_weight", .at = {4, 1}},
    {.name = "package_volume", .at = {4, 2}},
    {.name = "item_weight", .at = {5, 0}},
    {.name = "item_volume", .at = {5, 1}},
    // The price, and the pickup and delivery.
    {.name = "price", .at = {6, 0}},
    {.name = "folding_ratio", .at = {6, 1}},
    {.name = "pickup_value", .at = {7, 0}},
    {.name = "pickup_fee", .at = {7, 1}},
    {.name = "delivery_value", .at = {7, 2}},
    {.name = "delivery_fee", .at = {7, 3}},
};
} // namespace

CRZCarrierContractItemDlg::CRZCarrierContractItemDlg(CWnd* owner)
    : CRZContractItemDlg(owner, CarrierContractKind())
{
}

void CRZCarrierContractItemDlg::BuildForm()
{
    // The table's own rows run from 2 to 7; OdTypePartForm adds the od_type's rows 0 and 1 above
    // them, which makes eight. A carrier field placed in row 0 or 1 would collide with those.
    BuildPartForm(OdTypePartForm(kCarrierPartRows), 800, kCarrierPartCaption);
}
