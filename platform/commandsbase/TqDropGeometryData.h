#pragma once

#include <kit/TqExport.h>

#include <QString>

class QMimeData;

// The data of drags out of this program's own views, kept while the command
// that places the dropped geometry runs. A drop registers a copy of the
// drag's data and passes the command only the token it got back: a command
// never takes an address from its input, so text typed at the command line,
// a drag from another program or a drag that has ended reaches nothing.
// Tokens are never reused within a run and cannot be guessed from earlier
// ones. Everything runs on the GUI thread.
class TQ_EXPORT CTqDropGeometryData
{
public:
    // Keeps a copy of every format of pMimeData; the token it is found
    // under. A null pMimeData registers nothing and gives an empty token.
    static QString Register(const QMimeData* pMimeData);
    // The data registered under token; null for an unknown or released one.
    static const QMimeData* Find(const QString& token);
    // Lets go of the data; false when the token holds nothing.
    static bool Release(const QString& token);
    // How many registrations are live.
    static int Count();

    // Registers pMimeData for the scope's life.
    class Scope
    {
    public:
        explicit Scope(const QMimeData* pMimeData) : m_token(Register(pMimeData)) {}
        ~Scope() { Release(m_token); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        const QString& Token() const { return m_token; }

    private:
        QString m_token;
    };
};
