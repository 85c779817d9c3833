#pragma once
// CTransportOrderMoveCityDlg ("转移站点"): the small picker with which the route tree moves a
// city, or the ticked cities of a stop, to another stop. It shows where the cities come from and
// offers the other stops; the caller moves the cities and saves. The stops are handed over and
// returned by name, so the dialog holds nothing of the caller's tree.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <vector>

class CTransportOrderMoveCityDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTarget = "to_point";

    explicit CTransportOrderMoveCityDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    // The stops on offer (names in UTF-8), in order.
    void SetCandidates(const std::vector<CString>& stops) { m_candidates = stops; }
    // The stop the cities leave and, in one-city mode, the city's name.
    void SetCurrentNames(const CString& stop, const CString& city);
    // The stop picked on 确定; empty when none was.
    [[nodiscard]] const CString& ChosenStop() const { return m_chosen; }

    // 1: the ticked cities of the stop move; 0: one city.
    int m_checkedCities = 0;

  private:
    CString m_fromStop;
    CString m_cityName;
    CString m_chosen;
    std::vector<CString> m_candidates;
};
