// Fee and price texts as the dialogs show and read them, by the session's fee options.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/FeeText.h"
#include "src/numbers/FixedPoint.h"

namespace
{

bool FeeFillZero()
{
    return DialogEnvironment().HasSession() && DialogEnvironment().IsFeeFillZero();
}

} // namespace

CString CMyDialog::PadFeeDecimals(const CString& text) const
{
    return PadFeeText(text, GetFeeDecimals(), FeeFillZero());
}

INT64 CMyDialog::ParseFee(const CString& text) const
{
    return ParseFixedPoint(text.str(), GetFeeDecimals());
}

CString PadPriceDecimals(const CString& text)
{
    const bool session = DialogEnvironment().HasSession();
    return PadPriceText(text, session ? DialogEnvironment().GetPriceDecimals() : 3, FeeFillZero());
}
