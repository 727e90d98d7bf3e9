#pragma once

class CTqIO;

// What a test reads of the program's import and export service, which the
// kernel reaches as CTqIO.

// Whether the service is the program's own.
bool TqIsProgramIO(const CTqIO* pIO);
// Whether the service holds the DWF library open, and opening it from the
// program's folder; false for another service or when the library did not
// load.
bool TqIsDWFLoaded(const CTqIO* pIO);
bool TqLoadDWF(CTqIO* pIO);
