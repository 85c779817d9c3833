#pragma once
// CRZHighSpeedScannerDlg "电子回单拍照上传": photographs receipts with a document camera. It
// shows the live picture, the waybill of the receipt page's current row, the camera's
// resolutions and the save folder; 拍照 writes the current frame as a JPEG named after the
// waybill and, when "实时上传" is ticked, uploads it as the page's attachment; the photos taken
// are listed, to be uploaded or opened later.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/media/DirectXVideoOutputDevice.h"
#include "Tavo/media/VideoCaptureDevice.h"
#include "Tavo/media/VideoWnd.h"

#include <set>
#include <string>

class CRZHighSpeedScannerDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kTemplate = 447;
    static constexpr UINT kPreviewId = 1000;

    explicit CRZHighSpeedScannerDlg(CWnd* pParentWnd);
    ~CRZHighSpeedScannerDlg() override;

    BOOL OnInitDialog() override;
    // The waybill the form shows: the record's fields of the form's names.
    void SetWaybill(const CRZTable& record);
    void SetParentRecord(const CRZTable& record) override { SetWaybill(record); }
    int OnCommandId(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnListSelChanged(int code, int listId) override;
    void UpdateButtons() override;

    // 拍照: writes the frame, uploads it when asked to, and lists it. False when nothing was
    // written (no camera, no frame yet, the folder cannot be written).
    bool TakePhoto();
    // 回单上传: the selected photo of the list, for its waybill.
    void UploadSelectedPhoto();
    void ChooseSaveFolder();
    // A new resolution "<width>x<height>"; anything else changes nothing.
    void ChangeResolution(const CString& text);
    void StopCamera();

    // The photo's file name (local code page, without ".jpg") for a waybill number: the number
    // with everything but letters, digits, Chinese, "-" and "_" made "_", followed by "-1"; the
    // time "yyyymmddhhmmss" when the number leaves nothing to name it by.
    [[nodiscard]] static CString PhotoFileName(const CString& number);
    // The path in the folder for a photo of that name: the name itself, or for a name already
    // taken there the name with its "-1" (or nothing) made the first free "-2", "-3", ...
    [[nodiscard]] static CString FreePhotoPath(const CString& folder, const CString& name);
    // The save folder (local code page), ending with the separator.
    [[nodiscard]] CString SaveFolder() const;

    int m_frameWidth = 1280;
    int m_frameHeight = 960;
    CVideoWnd m_previewWnd;
    CDirectXVideoOutputDevice m_outputDevice;
    CVideoCaptureDevice m_captureDevice;
    // The page's attachment type, which the photos are uploaded as.
    CString m_attachmentType = "rz_receipt";

  protected:
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    // The parts of the form: the waybill's fields at the left, the capture settings under them
    // with the buttons, and the list of the pictures taken.
    void AddWaybillFields();
    void AddCaptureSettings();
    void AddPictureList();
    void StartCamera();
    void FillResolutions();
    // The index of the chosen device, none chosen being the first.
    static int ChosenDevice();
    void StartOutput();

    // The photos this dialog wrote: only they are opened from the list.
    std::set<std::string> m_writtenFiles;
};
