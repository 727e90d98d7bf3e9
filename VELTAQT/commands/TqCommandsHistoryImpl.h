#pragma once

#include <kernel/TqModule.h>
#include <kernel/TqString.h>

#include <commandsbase/TqLastPointTracker.h>

#include <vector>

// What the user entered in one document: the command names run at the
// quiescent prompt and the last command's name. Recording them (and the
// value histories of the prompts) comes with the command parser and the
// input engine; until then the lists stay as they are made.
class CTqCommandsHistoryImpl : public CTqInputContextReactor
{
public:
    CTqCommandsHistoryImpl();
    ~CTqCommandsHistoryImpl() override;

    // Empties every list (the document is going).
    void Clear();

    const std::vector<CTqString>& GetCommandNames() const { return m_commandNames; }
    // bFromList false: the last command run, for a repeat on Enter; true:
    // the last entry of the command-name list, empty when there is none.
    CTqString GetLastCommandName(bool bFromList) const;

    // Made and destroyed with the history; the document lists it with its
    // input-point manager while a drawing is attached.
    CTqLastPointTracker* GetLastPointTracker() { return &m_lastPointTracker; }

private:
    std::vector<CTqString> m_commandNames;
    CTqString m_lastCommandName;
    CTqLastPointTracker m_lastPointTracker;
};
