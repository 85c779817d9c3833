// The signed upload step: the next file of the list, its signed address, a large JPEG shrunk
// first, and the transfer started on the agent's worker.

#include "Tavo/core/Session.h"
#include "Tavo/media/PictureResize.h"
#include "Tavo/media/UploadDownLoadPicDlg.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "src/crypto/MD5Builder.h"
#include "src/crypto/RequestNonce.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <cstdio>

namespace
{

// The size of a readable file, or -1; 64-bit, as files are.
INT64 FileSize(const CString& path)
{
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return -1;
    const INT64 size = fseeko(file, 0, SEEK_END) == 0 ? static_cast<INT64>(ftello(file)) : -1;
    std::fclose(file);
    return size;
}

std::string Md5Hex(const std::string& text)
{
    CMD5Builder digest;
    digest.Append(text);
    return digest.HexDigest();
}

} // namespace

CString CUploadDownLoadPicDlg::SignedUploadUrl(const CString& uploadUrl, const std::string& key) const
{
    if (m_orderId.IsEmpty())
        return uploadUrl;
    const std::string user = theSession != nullptr ? theSession->userName.str() : std::string();
    const std::string password = theSession != nullptr ? theSession->password.str() : std::string();
    const std::string result = Md5Hex(m_orderId.str() + m_type.str() + user + key + Md5Hex(password));
    // The values are signed as they are and sent percent-encoded, so that none of them can
    // change the address itself; the file host decodes them back to the signed text.
    std::string url = uploadUrl.str();
    url += "?orderid=" + UrlEncode(m_orderId.str());
    url += "&type=" + UrlEncode(m_type.str());
    url += "&username=" + UrlEncode(user);
    url += "&key=" + key;
    url += "&result=" + result;
    return CString(url.c_str());
}

bool CUploadDownLoadPicDlg::StartNextUpload()
{
    // Every run ends here, once its last file is up: nothing is wrong.
    if (m_uploads.empty())
        return false;
    const UploadEntry entry = m_uploads.front();
    m_uploads.pop_front();
    m_filePath = entry.filePath;
    m_url = entry.uploadUrl;
    m_contentType = entry.contentType;
    m_contentSubtype = entry.contentSubtype;
    std::string key;
    MakeRequestNonce(key);
    const CString url = SignedUploadUrl(m_url, key);
    INT64 size = FileSize(m_filePath);
    if (size < 0) {
        theLog.Write(kLogError, "%s,%d\n upload stopped: %s cannot be read", "Tavo", __LINE__,
                     m_filePath.GetString());
        // The run ends here; it must not end as if the file had gone up.
        SetMessage("文件无法读取，上传已取消!");
        return false;
    }
    if (m_contentSubtype == "jpg" && size > kShrinkAbove) {
        const std::string temporary = platform::ProgramFolder() + "uploadtemp.jpg";
        const std::u16string source = platform::GbkToUtf16String(m_filePath.str());
        const std::u16string target = platform::GbkToUtf16String(temporary);
        // A failed shrink is silent: the chosen file itself goes out.
        if (ResizePictureFile(source.c_str(), target.c_str(), kShrinkBox, kShrinkBox, u"image/jpeg")) {
            const INT64 shrunk = FileSize(temporary.c_str());
            if (shrunk >= 0) {
                size = shrunk;
                m_filePath = temporary.c_str();
            }
        }
    }
    // Checked on what would go out: a large photo shrunk first may well fit.
    if (size > m_maxFileBytes) {
        theLog.Write(kLogError, "%s,%d\n file of %lld bytes beyond the upload limit", "Tavo", __LINE__,
                     static_cast<long long>(size));
        CString message;
        message.Format("文件大小超过 %lld MB 的上传上限，上传已取消!",
                       static_cast<long long>(m_maxFileBytes / 1048576));
        SetMessage(message);
        return false;
    }
    SetProgressTotal(size);
    return UploadFile(url.str(), m_filePath.str(), m_contentType.str(), m_contentSubtype.str(), false) == 0;
}
