/*
 * Declares the call that registers the transport expense entry dialog.
 */
#pragma once

void RegisterTransportCreators();
