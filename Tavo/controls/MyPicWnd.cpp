#include "Tavo/controls/MyPicWnd.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "src/crypto/MD5Builder.h"
#include "src/http/HTTPUA.h"
#include "src/http/URI.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>

namespace
{

// Posted by a loader with a heap-held path; the box takes it over.
constexpr UINT WM_PICTURE_READY = WM_USER + 200;
// A picture larger than this is no picture for a box on a form.
constexpr uint64_t kPictureByteCap = 16u * 1024u * 1024u;

// Pictures come from web servers: any other kind of address (a local file, a script) is
// neither fetched nor handed to the desktop.
bool IsWebAddress(const CURI& parsed)
{
    std::string scheme = parsed.m_scheme;
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && !parsed.m_host.empty();
}

// A readable file whose bytes the picture loader accepts.
bool IsPictureFile(const std::string& path)
{
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(platform::GbkToUtf16String(path).c_str()));
    return image != nullptr && image->GetLastStatus() == Gdiplus::Ok && image->GetWidth() > 0;
}

// The loader works on copies and reaches the box only through its window handle, which the
// window system validates, so a box closed meanwhile is never touched.
void LoadPicture(HWND box, std::string url)
{
    const std::string path = CMyPicWnd::LocalCopyPath(url);
    bool ready = IsPictureFile(path);
    if (!ready) {
        (void)CreateDirectory((platform::ProgramFolder() + "data").c_str(), nullptr);
        CHTTPUA agent;
        agent.m_maxDownloadBytes = kPictureByteCap;
        ready = agent.DownloadFile(url, path, true) == kStartOk && IsPictureFile(path);
        // Whatever the server sent, it is kept only when its bytes make a picture.
        if (!ready)
            std::remove(path.c_str());
    }
    if (!ready)
        return;
    auto* finished = new std::string(path);
    if (!::PostMessage(box, WM_PICTURE_READY, 0, reinterpret_cast<LPARAM>(finished)))
        delete finished;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyPicWnd, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_MESSAGE(WM_PICTURE_READY, OnPictureReady)
END_MESSAGE_MAP()

CMyPicWnd::CMyPicWnd() = default;
CMyPicWnd::~CMyPicWnd() = default;

BOOL CMyPicWnd::Create(LPCTSTR caption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, caption != nullptr ? caption : "", dwStyle, rect, pParentWnd, nID);
}

std::string CMyPicWnd::LocalCopyPath(const std::string& url)
{
    return platform::ProgramFolder() + "data/" + CMD5Builder().Append(url).HexDigest() + ".jpg";
}

void CMyPicWnd::SetPictureUrl(const std::string& url)
{
    if (url.empty() || url == m_url)
        return;
    CURI parsed;
    if (parsed.Parse(url.c_str(), static_cast<int>(url.size())) <= 0 || !IsWebAddress(parsed))
        return;
    m_url = url;
    std::thread(LoadPicture, m_hWnd, url).detach();
}

LRESULT CMyPicWnd::OnPictureReady(WPARAM /*wParam*/, LPARAM lParam)
{
    std::unique_ptr<std::string> path(reinterpret_cast<std::string*>(lParam));
    if (path != nullptr) {
        m_pictureFile = *path;
        Invalidate();
    }
    return 0;
}

void CMyPicWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_backColor);
    if (m_pictureFile.empty())
        return;
    std::unique_ptr<Gdiplus::Image> image(
        Gdiplus::Image::FromFile(platform::GbkToUtf16String(m_pictureFile).c_str()));
    if (image == nullptr || image->GetLastStatus() != Gdiplus::Ok)
        return;
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.DrawImage(image.get(), 0, 0, client.Width(), client.Height());
}

void CMyPicWnd::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    if (!m_pressed)
        SetCapture();
    m_pressed = 1;
}

void CMyPicWnd::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (!m_pressed)
        return;
    ReleaseCapture();
    m_pressed = 0;
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point) && !m_url.empty())
        ::ShellExecute(m_hWnd, "open", m_url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
