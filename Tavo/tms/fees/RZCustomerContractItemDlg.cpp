/*
 * Supplies the field table for one priced item of a master-data customer contract, while the
 * shared item dialog does the editing and saving and is told the contract kind on construction.
 */
#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr int kPartCaption = 100;

// Up to four to a row, below the od_type's rows.
constexpr FormField kPartRows[] = {
    {.name = "origin_address", .span = 2, .at = {2, 0}},
    {.name = "dest_address", .span = 2, .at = {2, 2}},
    {.name = "package_name", .at = {3, 0}},
    {.name = "box_type", .kind = "combo", .at = {3, 1}},
    {.name = "model", .at = {3, 2}},
    {.name = "length", .at = {4, 0}},
    {.name = "width", .at = {4, 1}},
    {.name = "height", .at = {4, 2}},
    {.name = "specification", .at = {4, 3}},
    {.name = "package_piece", .at = {5, 0}},
    {.name = "package_weight", .at = {5, 1}},
    {.name = "package_volume", .at = {5, 2}},
    {.name = "item_weight", .at = {6, 0}},
    {.name = "item_volume", .at = {6, 1}},
    {.name = "folding_ratio", .at = {6, 2}},
    {.name = "price", .at = {7, 0}},
};
} // namespace

CRZCustomerContractItemDlg::CRZCustomerContractItemDlg(CWnd* owner)
    : CRZContractItemDlg(owner, CustomerContractKind())
{
}

void CRZCustomerContractItemDlg::BuildForm()
{
    // kPartRows starts at row 2 and ends at row 7; with rows 0 and 1, kept for the od_type fields,
    // that makes eight rows. A field moved above row 2 would land among those.
    BuildPartForm(OdTypePartForm(kPartRows), 900, kPartCaption);
}
