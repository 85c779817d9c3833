#include "Tavo/framework/services/AttachmentFiles.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/system/Log.h"
#include "src/text/WebAddress.h"

#include <strings.h>

#include <string>

namespace
{

constexpr const char* kPictureFirstFilter =
    "jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|pdf(*.pdf)|*.pdf|All Files (*.*)|*.*||";
constexpr const char* kPdfFirstFilter =
    "pdf(*.pdf)|*.pdf|jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|All Files (*.*)|*.*||";

// The path ends in the extension, compared without regard to case; a path no longer than the
// extension is compared as a whole.
bool EndsWithNoCase(const std::string& path, const char* extension)
{
    const size_t length = std::char_traits<char>::length(extension);
    if (path.size() <= length)
        return strcasecmp(path.c_str(), extension) == 0;
    return strcasecmp(path.c_str() + path.size() - length, extension) == 0;
}

} // namespace

CString GetUploadFileAddress()
{
    const CString fileHost = DialogEnvironment().GetHostUrl("file");
    CString address = fileHost;
    if (!IsPlainWebAddress(fileHost.str())) {
        // The login reply is outside input: a host that is no plain web address is not followed.
        if (!fileHost.IsEmpty())
            theLog.Write(kLogWarning, "%s,%d\n file host refused, uploads go to the server",
                         "AttachmentFiles", __LINE__);
        address = DialogEnvironment().GetServerAddress();
    }
    if (address.IsEmpty())
        return {};
    return address + "/api/uploadfile";
}

const char* AttachmentFileFilter(const CString& kind)
{
    return kind == "warranty" ? kPdfFirstFilter : kPictureFirstFilter;
}

CString AttachmentFileType(const CString& path)
{
    const std::string text = path.str();
    for (const char* type : {"jpg", "png", "pdf"}) {
        if (EndsWithNoCase(text, (std::string(".") + type).c_str()))
            return type;
    }
    return EndsWithNoCase(text, ".jpeg") ? CString("jpg") : CString();
}
