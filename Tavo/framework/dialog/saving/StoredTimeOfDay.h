#pragma once
// A date box shows the date alone of a column that holds a date and a time of day. A save whose
// date is left as it was sends the stored date-time back, so the time of day is not cut off; a
// changed date goes as typed.

class CAPPParamItem;
class CControlItem;
class CRZTable;

// The record node collected from the form, with each untouched date box's stored time of day.
void KeepStoredTimesOfDay(const CControlItem& form, const CRZTable& stored, CAPPParamItem& record);
