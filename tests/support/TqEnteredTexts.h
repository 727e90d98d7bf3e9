#pragma once

#include <QStringList>

class CTqDocument;

// Every text the document's input histories keep: the command names run at
// its quiescent prompt and the texts answered to each kind of prompt; what
// the Up and Down keys of its command line would bring back.
QStringList TqEnteredTexts(CTqDocument* pDocument);
