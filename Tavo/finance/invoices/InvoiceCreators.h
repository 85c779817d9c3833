#pragma once
// The invoice editor and lists, the charge adjustment and the transport-order invoicing,
// registered with the dialog factory.

void RegisterInvoiceCreators();
