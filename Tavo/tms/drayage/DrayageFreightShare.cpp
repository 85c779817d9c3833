/*
 * Turns one run freight into the texts of its lines' freight cells. ShareDrayageFreight settles
 * the manual, empty and single-line cases itself; otherwise ShareFeeOverLines does the arithmetic
 * and the loop formats its amounts. No state is kept between calls.
 */
#include "Tavo/tms/drayage/DrayageFreightShare.h"

#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/FeeText.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "src/numbers/FixedPoint.h"
#include "src/system/Log.h"

namespace
{

constexpr const char* kDrayageShareModes[] = {"manual", "total_fee", "bill", "piece", "weight", "volume"};

INT64 DrayageUnitOf(int decimals)
{
    // Two decimals give 100, none gives 1. Past 18 decimals the product no longer fits in 64 bits.
    INT64 unit = 1;
    for (int d = 0; d < decimals; ++d)
        unit *= 10;
    return unit;
}

} // namespace

bool IsDrayageShareMode(const CString& code)
{
    for (const char* mode : kDrayageShareModes)
        if (code == mode)
            return true;
    return false;
}

CString DrayageShareModeOf(const CString& code)
{
    if (IsDrayageShareMode(code))
        return code;
    // A setting or a combo entry from elsewhere never names the line field that is shared by.
    if (!code.IsEmpty())
        theLog.Write(kLogWarning, "drayage sharing mode %s is not known; the freight is typed per line",
                     code.str().c_str());
    return "manual";
}

DrayageFreightCells ShareDrayageFreight(const CString& mode, INT64 freight, int feeDecimals, bool fillZero,
                                        const std::vector<const CRZTable*>& lines)
{
    DrayageFreightCells result;
    const CString code = DrayageShareModeOf(mode);
    if (code == "manual" || lines.empty())
        return result;
    result.shared = true;
    result.cells.assign(lines.size(), std::nullopt);
    // This holds even when the line has no record, and fillZero plays no part.
    if (lines.size() == 1) {
        // A single line carries the run freight as it stands, whatever its sign.
        result.cells[0] = CString(FixedToString(freight, feeDecimals));
        return result;
    }
    // The measures are the waybill's own quantities (not the ones carried on this run).
    const FeeShareResult shares =
        ShareFeeOverLines(freight, feeDecimals, MeasureFeeShareLines(code, lines, false));
    if (shares.outcome == FeeShareOutcome::Overflow)
        result.overflow = true;
    // shared is already true here, so on overflow or another failed outcome the caller gets one
    // blank cell per line.
    if (shares.outcome != FeeShareOutcome::Shared)
        return result;
    const INT64 unit = DrayageUnitOf(feeDecimals);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!shares.shares[i].has_value())
            continue;
        // At two decimals a share of 3300 is written as 3300 / 100 = "33". The division drops a
        // remainder, so the cells add up only while shares before the last are whole units; the
        // last keeps its decimals.
        if (static_cast<int>(i) == shares.lastIndex)
            result.cells[i] =
                PadFeeText(CString(FixedToString(*shares.shares[i], feeDecimals)), feeDecimals, fillZero);
        else
            result.cells[i] = CString(std::to_string(*shares.shares[i] / unit));
    }
    return result;
}
