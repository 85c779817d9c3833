#pragma once
// CDriverCertifyDlg: "司机认证信息", one driver's certification record: the driver, the vehicle and
// ten kinds of document pictures, each uploaded from its own button once the record is stored.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CDriverCertifyDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "DRIVER_CERTIFY";

    explicit CDriverCertifyDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The count field and the upload button of one picture kind.
    void AddPictureItem(const char* kind, const char* caption, int x, int y);
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // The picture kind's files: each checked by its bytes and size, then uploaded as it is.
    void UploadPhotos(int code, int id) override;

    // The kind of the last picture button pressed.
    CString m_pictureKind;
};
