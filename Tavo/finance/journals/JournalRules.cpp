#include "Tavo/finance/journals/JournalRules.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

bool SplitJournalAmount(CAPPParamItem& row)
{
    const std::string amount = row.GetChildValue("amount");
    const std::string dir = row.GetChildValue("accounting_dir");
    if (amount.empty() || (dir != "in" && dir != "out"))
        return false;
    row.SetChildValueType(dir, amount, "money");
    return true;
}

bool IsJournalInvalid(const CRZTable& row)
{
    return row.GetValue("journal_state") == "invalid" || row.GetValue("is_invalid") == "1";
}

bool IsJournalVerified(const CRZTable& row)
{
    return row.GetValue("is_verified") == "1";
}
