#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QAction>

// One option (keyword) of a prompt as an action, labelled with its local
// name: triggered, it answers the active drawing's prompt with the
// keyword's global name, as if the user had typed it. Made without a
// parent; whoever shows it owns it.
class TQ_EXPORT CTqKeywordAction : public QAction
{
    Q_OBJECT
public:
    CTqKeywordAction(const CTqString& localName, const CTqString& globalName);

    const CTqString& GetGlobalName() const { return m_globalName; }

private:
    void Send();

    CTqString m_globalName;
};
