#pragma once

#include <kit/TqExport.h>

#include <QString>

class CTqDocument;

// Appends the document's command-line output to the log file at path when
// the drawing's LOGFILEMODE is on (1), the folder made when missing.
// Nothing is written with LOGFILEMODE off, without a document or drawing,
// when the output is empty, or to a relative path (it names no folder). True only when the text was written;
// pError, when given, gets the reason of a failure.
TQ_EXPORT bool SaveHistory(CTqDocument* pDocument, const QString& path, QString* pError = nullptr);
