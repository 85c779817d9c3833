// The pinyin search forms of the names a dialog sends: the spelling and the initials.

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/text/Encoding.h"
#include "src/text/PinyinSpelling.h"

#include <cctype>
#include <string>

void CMyDialog::AddPinyinFields(CAPPParamItem* params, const char* fieldName)
{
    const CAPPParamItem* field = params && fieldName ? params->FindChild(fieldName) : nullptr;
    // A name equal to the record's stored one adds nothing, so the params then carry neither
    // search field.
    if (!field || field->value == m_record.GetValue(fieldName).str())
        return;
    // A copy is converted, so the value in params keeps its encoding.
    CString name(field->value);
    Utf8ToGbk(name);
    std::string spelling = GetPinyinSpelling(name);
    std::string initials;
    // Capitals mark the initials, so they are picked before the lower-casing below: "ZhangSan"
    // gives "zhangsan" and "zs".
    for (char c : spelling) {
        if (c >= 'A' && c <= 'Z')
            initials += c;
    }
    for (std::string* text : {&spelling, &initials}) {
        for (char& c : *text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string prefix(fieldName);
    params->SetChildValue(prefix + "_py", spelling);
    params->SetChildValue(prefix + "_sx", initials);
}
