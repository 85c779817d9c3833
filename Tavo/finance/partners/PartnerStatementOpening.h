#pragma once
// A new partner statement opened from its list under the user's branches: the record names
// every branch of the user joined by "|" (or the working one), so that its lookups and its
// picker see them all.

class CRZFinanceFamilyStatementMgSubDlg;

void OpenNewStatementUnderBranches(CRZFinanceFamilyStatementMgSubDlg& page);
