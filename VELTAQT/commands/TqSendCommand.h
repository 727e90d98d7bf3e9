#pragma once

#include <kit/TqExport.h>

#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdResBuf.h>

#include <cstdarg>

class CTqDocument;

// A command chain from a list of (type, value) pairs ending with 5000 or 0:
//   1000, 5005: const wchar_t* text      5001: double
//   5003: int, low 16 bits, sign-kept    5010: int
//   5006: const OdDbObjectId*            5007: OdRxObject* (a selection set)
//   5009: const OdGePoint3d*             -5001, -5002: no value
// A type that is not in this list ends the list: its value, whose size is
// unknown, cannot be skipped, so nothing of the list is used (the chain is
// null) and one line names the type. A chain is null when the list is empty.
TQ_EXPORT OdResBufPtr CreateRbCommandChain(int firstType, va_list rest);
// The same from the list itself.
TQ_EXPORT OdResBufPtr TqCommandChain(int firstType, ...);

// Sends command input to a document (null: none open). bRaw: typed input,
// which never interprets menu-macro symbols; otherwise a menu macro. pData:
// the settings of the send, null for none. The answer is the result of
// the run, or 5000 when the chain was empty or the input was only handed
// to a command that waits for input.
TQ_EXPORT OdResBufPtr TqSendCommand(bool bRaw, CTqDocument* pDocument,
                          const CTqSystemServices::CTqExpressionParserData* pData,
                          OdResBufPtr pChain);
// The same from a (type, value) list ending with 5000 or 0.
TQ_EXPORT OdResBufPtr TqSendCommand(bool bRaw, CTqDocument* pDocument,
                          const CTqSystemServices::CTqExpressionParserData* pData, int firstType,
                          ...);
