#pragma once
// CMyPicWnd: shows a picture that lives on a web server, stretched over the box. Each picture
// is kept under "data/" as the MD5 of its address, fetched on a worker thread when missing
// (http or https only, 16 MB at most, kept only when its bytes make a picture); a click opens
// the address with the desktop's handler.

#include "Tavo/controls/Palette.h"
#include "platform/windows/Wnd.h"

#include <string>

class CMyPicWnd : public CWnd
{
  public:
    CMyPicWnd();
    ~CMyPicWnd() override;

    BOOL Create(LPCTSTR caption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Starts showing the picture of the address; nothing for an empty, unchanged, malformed or
    // non-web address.
    void SetPictureUrl(const std::string& url);
    void LoadUrl(const std::string& url) { SetPictureUrl(url); }
    // Where the local copy of a picture address is kept.
    [[nodiscard]] static std::string LocalCopyPath(const std::string& url);

    [[nodiscard]] const std::string& GetUrl() const { return m_url; }
    [[nodiscard]] const std::string& GetPictureFile() const { return m_pictureFile; }

    COLORREF m_backColor = kPaletteWhiteBack;

  protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnPictureReady(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    std::string m_url;
    std::string m_pictureFile;
    int m_pressed = 0;
};
