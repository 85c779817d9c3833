/*
 * Fills map cells from reply rows, whether a row describes a location or the stock in it.
 */
#include "Tavo/wms/locationmap/WarehouseLocation.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

CString Field(const CAPPParamItem& row, const char* name)
{
    return CString(row.GetChildValue(name).c_str());
}

void AppendJoined(CString& joined, const CString& part)
{
    if (!joined.IsEmpty())
        joined += "/";
    joined += part;
}

} // namespace

void CWarehouseLocation::FillFromItem(const CAPPParamItem& row)
{
    selected = 0;
    has_stock = 0;
    code = Field(row, "code");
    // Stock rows name the location by this longer key; where a row has both, "code" wins.
    if (code.IsEmpty())
        code = Field(row, "warehouse_location_code");
    z = Field(row, "z");
    y = Field(row, "y");
    x = Field(row, "x");
    state = Field(row, "wms_location_state");
    stock = Field(row, "stock");
    // Numbers and names add up over the rows of one location, so A1 and then B2 read "A1/B2"; the
    // other fields hold the last row's value.
    AppendJoined(numbers, Field(row, "number"));
    AppendJoined(names, Field(row, "name"));
    spec = Field(row, "spec");
    model = Field(row, "model");
    batch = Field(row, "batch");
}

std::unique_ptr<CWarehouseLocation> CWarehouseLocation::Clone() const
{
    return std::make_unique<CWarehouseLocation>(*this);
}

bool CWarehouseLocation::StockIsNonZero() const
{
    // An amount such as 0.0000004 counts as no stock.
    return ParseFixedPoint(stock.str(), 6) != 0;
}
