#pragma once
// Registers the transport statements' editors and list pages with the dialog factory.

void RegisterTransportStatementCreators();
