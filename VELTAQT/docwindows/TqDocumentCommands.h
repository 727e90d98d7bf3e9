#pragma once

#include <kit/TqExport.h>

#include <kernel/TqSystemServices.h>

#include <kit/OdResBuf.h>

class CTqDocument;

// The commands the document windows, the document area and the drawing tabs
// send to switch and close drawings. They go to the active document and run
// at once; without one nothing is sent.

// Makes the drawing of that number the active one: cancel, cancel,
// "_SETACTIVEDOCUMENT" "_NU" number, a hidden command let through.
TQ_EXPORT void TqSendActivateDocument(unsigned short number);
// That chain, for a sender of its own.
TQ_EXPORT OdResBufPtr TqActivateDocumentChain(unsigned short number);
// The parser settings of the drawings' switch and close commands: hidden
// commands let through.
TQ_EXPORT CTqSystemServices::CTqExpressionParserData TqHiddenCommandAllowed();
// Closes the active drawing: cancel, cancel, "_CLOSE".
TQ_EXPORT void TqSendCloseActiveDocument();

// The number of the drawing after (bForward) or before the active one in
// the document manager's order, wrapping round; the active drawing's own
// number when it is alone, and 0 without an active drawing.
TQ_EXPORT unsigned short TqNeighbourDocumentNumber(bool bForward);

// Whether the document takes a switch or close gesture now: it exists, its
// command context waits at the idle prompt and no modeless operation runs
// in it.
TQ_EXPORT bool TqIsDocumentIdle(CTqDocument* pDocument);
