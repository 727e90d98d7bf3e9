#pragma once

#include <kit/TqExport.h>

#include <kit/OdResBuf.h>

#include <QObject>

#include <cstddef>

class CTqExpressionParser;

// Where command input runs: a stack of parsers, one of which is active
// application-wide. The program's subclass runs the parsers; this base
// keeps which context is active and the link to a context waiting to run
// next.
//
// Fibers are off in this kernel: a context does not get a stack of its own
// and Start runs the parser at once, in the caller's stack. Suspend and
// Resume then only record the state a fiber switch would have.
//
// The class also holds the parser arena: one buffer that main reserves at
// start-up and the parsers allocate from, so that parsing a command line
// never reaches the general heap. A bump allocator: allocation is a pointer
// move, memory comes back all at once with ResetAllocator.
class TQ_EXPORT CTqExecutionContext : public QObject
{
    Q_OBJECT
public:
    enum Type
    {
        kApplication = 0,       // the one context of the program
        kContinuousCommand = 1, // a continuous command's own context
    };
    enum ExecutionMode
    {
        kNormal = 0,
        kCommand = 1,           // a command body runs
        kLISP = 2,              // a LISP expression evaluates
    };

    // The first context made becomes the active one.
    explicit CTqExecutionContext(Type type);
    ~CTqExecutionContext() override;

    Type GetType() const { return m_type; }

    // The context input runs in now; null when none exists.
    static CTqExecutionContext* GetActiveTqExecutionContext();
    static void SetActiveTqExecutionContext(CTqExecutionContext* pContext);
    // False in this kernel.
    static bool IsFibersEnabled() { return false; }
    // A context waiting to be resumed once the running one finishes; null
    // when none waits.
    static CTqExecutionContext* GetNextExecutionContext();

    // Makes the context active with pParser and runs it (at once, without
    // fibers); the previous context becomes active again afterwards.
    virtual OdResBufPtr Start(CTqExecutionContext* pPrevious, CTqExpressionParser* pParser);
    // Records that the context waits (an input request suspended it).
    virtual void Suspend();
    // Takes the context out of waiting; it continues where it waits (the
    // nested input loop that suspended it goes on).
    virtual void Resume();
    virtual bool IsSuspended() const { return m_bSuspended; }
    virtual bool IsFinished() const { return m_bFinished; }

    virtual CTqExpressionParser* GetTqExpressionParser() const = 0;
    virtual OdResBufPtr Run(CTqExpressionParser* pParser) = 0;
    virtual ExecutionMode GetExecutionMode() const = 0;
    virtual void SetExecutionMode(ExecutionMode mode) = 0;

    // The parser arena. CreateAllocator reserves buffer[0, size); false, and
    // nothing changes, when an arena is already reserved or the buffer is
    // null or empty.
    static bool CreateAllocator(void* pBuffer, std::size_t size);
    // Gives the arena up (the buffer's owner is about to free it). False when
    // pBuffer is not the reserved arena.
    static bool ReleaseAllocator(void* pBuffer);
    static bool HasAllocator();

    // size bytes aligned for any object type, or null when no arena is
    // reserved, size is 0 or the rest of the arena is too small.
    static void* Allocate(std::size_t size);
    // Every allocation made so far is given back at once.
    static void ResetAllocator();

    static std::size_t AllocatorCapacity();   // 0 without an arena
    static std::size_t AllocatorUsed();       // bytes handed out, alignment included

protected:
    // Names the context to resume once the running one finishes (null: none).
    static void SetNextExecutionContext(CTqExecutionContext* pContext);

private:
    Type m_type;
    bool m_bSuspended = false;
    bool m_bFinished = false;
};
