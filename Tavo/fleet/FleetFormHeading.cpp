#include "Tavo/fleet/FleetFormHeading.h"

#include "Tavo/core/Session.h"
#include "src/text/Utf8Literal.h"

CString FleetFormHeading(const char8_t* formName)
{
    const CSession& session = SessionOrDefaults();
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    return department + Utf8(u8"【") + Utf8(formName) + Utf8(u8"】");
}
