#pragma once

#include <kit/TqExport.h>

class CTqProfile;
class QString;

// The template the last new drawing of the profile was made from: its
// absolute folder and its file name. False when none is known.
// TODO(new drawing dialog): the dialog remembers the template it used; until
// it exists no template is remembered.
TQ_EXPORT bool GetLastNewFileTemplatePath(CTqProfile* pProfile, QString* pFolder, QString* pFile);
