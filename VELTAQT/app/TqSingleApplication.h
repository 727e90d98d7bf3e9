#pragma once

#include <kit/TqExport.h>

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class CTqSingleInstanceChannel;

// The Qt application object that carries the single-instance channel: a
// start that names a drawing offers its command line to the instance that
// runs already, and desktop requests to open a file reach the main window
// as the same kind of message.
class TQ_EXPORT CTqSingleApplication : public QApplication
{
    Q_OBJECT
public:
    CTqSingleApplication(const QString& id, int& argc, char** argv);
    ~CTqSingleApplication() override;

    QString id() const;

    // Starts receiving under the id; with bActivate each message also
    // activates the activation window. A running instance that owns the id
    // already keeps it, and this one receives nothing.
    void initialize(bool bActivate);
    // True when the running instance took the message within the time-out
    // (milliseconds, counted in whole seconds).
    bool sendMessage(const QString& message, int timeoutMs);

    void setActivationWindow(QWidget* pWindow);
    QWidget* activationWindow() const;

    // The text a second start sends: every argument, the program's path
    // first, in double quotes and followed by one blank.
    static QString BuildMessage(const QStringList& arguments);
    // The text of a desktop request to open a file: the program's path and
    // the file, each in double quotes, one blank between them.
    static QString BuildFileOpenMessage(const QString& file);

    // Set by a desktop request to open a file; the start-up reads it once
    // and then opens no new drawing.
    static bool TakeOpenFileOnStartUp();
    static void SetOpenFileOnStartUp(bool bRequested) { m_bOpenFileOnStartUp = bRequested; }

    // What the application does with a desktop request to open a file:
    // the request waits in the channel until it can be delivered.
    static void HandleFileOpen(CTqSingleInstanceChannel& channel, const QString& file);
    // Whether a close addressed to the application may go on: not while the
    // desktop's quit item is disabled, nor when the exit command sent to
    // the active drawing (whatever runs is cancelled first) is cancelled.
    static bool AcceptClose(bool bQuitItemEnabled);

    CTqSingleInstanceChannel* GetChannel() const { return m_pChannel.get(); }

signals:
    void messageReceived(const QString& message, bool& bHandled);

public slots:
    void SendMessage();
    void activateWindow();

protected:
    bool event(QEvent* pEvent) override;

private:
    void sysInit();
    void sysCleanup();

    static bool m_bOpenFileOnStartUp;

    QString m_id;
    std::unique_ptr<CTqSingleInstanceChannel> m_pChannel;   // the port holder
};
