/*
 * Checks a chosen file by its leading bytes and its size, words the outcome for the user, and
 * builds the address of the page showing a driver's certification pictures. CheckDriverPicture's
 * verdict is what DriverPictureMessage turns into text.
 */
#include "Tavo/fleet/certify/DriverCertifyFiles.h"

#include "Tavo/fleet/operations/FleetReceiptUrl.h"
#include "platform/system/Files.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

// Lets unique_ptr close the file on each of the early returns below.
struct FileCloser {
    void operator()(std::FILE* file) const
    {
        if (file != nullptr)
            (void)std::fclose(file);
    }
};

} // namespace

DriverPictureFile CheckDriverPicture(const std::string& path)
{
    DriverPictureFile result;
    std::unique_ptr<std::FILE, FileCloser> file(_tfopen(path.c_str(), "rb"));
    // This return and the two after it leave the check at the value DriverPictureFile starts with.
    if (!file)
        return result;
    unsigned char head[8] = {};
    // A file may hold fewer than 8 bytes, so each signature test first asks whether enough were
    // read; an empty file matches none.
    const std::size_t read = std::fread(head, 1, sizeof head, file.get());
    if (fseeko(file.get(), 0, SEEK_END) != 0)
        return result;
    const long long size = ftello(file.get());
    if (size < 0)
        return result;
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (read >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        result.subtype = "jpg";
    else if (read >= sizeof kPng && std::memcmp(head, kPng, sizeof kPng) == 0)
        result.subtype = "png";
    else if (read >= 5 && std::memcmp(head, "%PDF-", 5) == 0)
        result.subtype = "pdf";
    // The format is judged before the size, so a huge text file is reported as the wrong format,
    // not as too large. A file of exactly the maximum size passes.
    if (result.subtype.empty())
        result.check = DriverPictureCheck::NotAPicture;
    else if (size > kDriverPictureMaxBytes)
        result.check = DriverPictureCheck::TooLarge;
    else
        result.check = DriverPictureCheck::Ok;
    return result;
}

CString DriverPictureMessage(DriverPictureCheck check)
{
    switch (check) {
    case DriverPictureCheck::Unreadable:
        return "文件无法读取，上传已取消!";
    case DriverPictureCheck::NotAPicture:
        return "文件不是JPG、PNG或PDF格式，上传已取消!";
    case DriverPictureCheck::TooLarge:
        return "文件大小超过 1 MB 的上传上限，上传已取消!";
    case DriverPictureCheck::Ok:
        break;
    }
    return {};
}

// Gives an empty string when the id or the host is refused, so callers must test for that.
CString BuildDriverCertifyPictureUrl(const CString& webHost, const CString& id)
{
    if (!IsPositiveIntString(id.str()) || !IsPlainWebHost(webHost.str()))
        return {};
    std::string url = webHost.str();
    const char last = url.back();
    // Avoids a doubled slash when the host already ends in one.
    url += last == '/' ? "queryPicture.html?" : "/queryPicture.html?";
    // The id is all digits and the rest is fixed text: nothing in the query needs encoding.
    url += "order_id=" + std::string(id.str()) + "&flow=drv_certify&offset=0&rows=80";
    return CString(url.c_str());
}
