#pragma once
// The questions the transport editors ask before a row leaves a record: the delete question
// of a stored row and the remark of a rejection.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CWnd;

// "您真的要删除单号为【…】的记录吗? …" for a stored row with its number (UTF-8, as the
// service sends it), the plain question without one; the number is shown, never a format.
CString StoredRowDeleteQuestion(const CString& number);

// The 拒收备注 prompt over owner, of the size given; false when cancelled, else the remark typed
// (UTF-8, as the request carries it).
bool AskRejectRemark(CWnd* owner, CString& remark, CSize size = CSize(400, 320));
