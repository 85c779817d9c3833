#pragma once
// Registers the transport-order dialog with the dialog factory.

void RegisterTransportOrderCreators();
