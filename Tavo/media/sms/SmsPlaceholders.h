#pragma once
// The words in 【】 that SMS templates hold for the company, the branch, a waybill and its
// transport, turned into one waybill's message text; and a typed list of mobile numbers turned
// into send entries. Nothing sends these yet: the service composes the texts it sends itself.

#include "platform/base/CString.h"

class CAPPParamItem;
class CSession;

// Replaces every placeholder of the template (code page 936, replaced in place) with its value
// for the waybill and its transport (either may be null; their fields are UTF-8). A placeholder
// without a value goes together with the separator or phrase it came with. receiverKind
// "consignor" names the consignor side, anything else the consignee side. An empty arrivalDate
// is first set to the transport's expected arrival. The replacement runs placeholder by
// placeholder over the whole text, so a value that holds a later placeholder is expanded too.
void BuildSMSText(CSession& session, const CString& receiverKind, CString& text, const CAPPParamItem* waybill,
                  const CAPPParamItem* transport, const CString& arrivalPlace, const CString& description,
                  CString& arrivalDate);

// Appends one child "sms" {mobile, content} to parent for each 11-digit run of the numbers
// (UTF-8) ended by a non-digit or the end; separators between numbers drop a shorter run, while
// other characters (hyphens between digit groups) are skipped. Returns how many it appended.
int AddSmsRecipients(CAPPParamItem* parent, const CString& numbers, const CString& content);
