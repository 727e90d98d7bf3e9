#pragma once

#include <memory>

class OdEditorReactor;

// The program's editor reactor, made as start-up makes it and handed out as
// the kit's editor sees it: a test adds it to the editor, or calls it as the
// editor would.
class TqProgramEditorReactor
{
public:
    TqProgramEditorReactor();
    ~TqProgramEditorReactor();
    TqProgramEditorReactor(const TqProgramEditorReactor&) = delete;
    TqProgramEditorReactor& operator=(const TqProgramEditorReactor&) = delete;

    OdEditorReactor* Get() const;

private:
    class Reactor;
    std::unique_ptr<Reactor> m_pReactor;
};

// Whether the reactor is the program's one that tidies the pickfirst set
// after commands.
bool TqIsGripUpdateReactor(const OdEditorReactor* pReactor);
