#pragma once
// Registers the supplier and carrier statement editors and lists with the dialog factory.

void RegisterPartnerStatementCreators();
