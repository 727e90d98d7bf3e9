#pragma once

#include <kernel/TqExecutionContext.h>

#include <cstddef>
#include <memory>
#include <vector>

class CTqExecutionContextImpl;
class CTqHistoryObject;

// The program's application-wide execution context, as start-up makes it:
// the context a document's command input runs in. Going, it first deletes
// the program-wide command records the runs left, as the program's exit
// does, so the next test starts with none.
class TqProgramContext
{
public:
    TqProgramContext();
    ~TqProgramContext();
    TqProgramContext(const TqProgramContext&) = delete;
    TqProgramContext& operator=(const TqProgramContext&) = delete;

    CTqExecutionContext* get() const;
    // The parsers still on the context's stack.
    std::size_t StackDepth() const;

    // The program-wide records of the commands run, oldest first; each
    // holds the commands run inside it and their arguments.
    static std::vector<const CTqHistoryObject*> CommandRecords();
    // Another context of the program's kind, for a test that runs a parser
    // in a context of its own; it leaves the command records alone.
    static std::unique_ptr<CTqExecutionContext> NewApplicationContext();

private:
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
};
