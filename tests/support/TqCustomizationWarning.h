#pragma once

#include <QStringList>

// The lines every XML file of the program begins with, as comments (each a
// blank, a translated sentence and a blank), as the customisation makes
// them.
QStringList TqCustomizationWarning();
