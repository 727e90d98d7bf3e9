#pragma once

#include "OdString.h"

#include <string>
#include <utility>
#include <vector>

class OdDbDwgFiler;
class OdDbDxfFiler;

// Writes the groups an unmodelled object kept: to a DXF file's filer as the
// text read (text values, kept as UTF-8, in the file's code page), to any
// other filer as values of the kinds their codes hold.
// The handle (5) goes only to a DXF file, which writes the object whole.
void odDbWriteProxyGroups(OdDbDxfFiler* pFiler, const OdString& dxfName,
                          const std::vector<std::pair<int, std::string>>& groups);

// The name and groups of an unmodelled object through the undo and copy
// filer, after the object's own fields.
void odDbWriteProxyFiling(OdDbDwgFiler* pFiler, const OdString& dxfName,
                          const std::vector<std::pair<int, std::string>>& groups);
void odDbReadProxyFiling(OdDbDwgFiler* pFiler, OdString& dxfName,
                         std::vector<std::pair<int, std::string>>& groups);
