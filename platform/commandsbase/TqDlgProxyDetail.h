#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDialog.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The dialog that asks for network credentials. For a server
// (bServerCredentials) it asks for a user name and a password only; for a
// proxy it also asks for the proxy's type, host and port. The caller sets
// the title, the description and what it knows, runs it with exec() (1 when
// accepted) and reads the fields back. The password field starts empty: the
// program never fills it in.
//
// Proxy types are indexes of the type list: 0 none, 1 SOCKS5, 2 HTTP,
// 3 HTTP caching, 4 FTP caching.
class TQ_EXPORT CTqDlgProxyDetail : public CTqDialog
{
    Q_OBJECT
public:
    explicit CTqDlgProxyDetail(bool bServerCredentials, QWidget* pParent = nullptr);

    void setTitle(const QString& title);
    QString getTitle() const;
    // Rich text: callers escape what came from outside.
    void setDescription(const QString& description);
    QString getDescription() const;
    void setHost(const QString& host);
    QString getHost() const;
    void setPort(int port);
    int getPort() const;
    void setUsername(const QString& userName);
    QString getUsername() const;
    // For scripted answers and tests; the program never calls it.
    void setPassword(const QString& password);
    QString getPassword() const;
    // An index outside the list leaves the type as it was.
    void setType(int typeIndex);
    int getType() const;

    bool IsServerCredentials() const { return m_bServerCredentials; }

protected:
    // Typing starts in the first field the caller left empty, so that a
    // user asked only for the password does not type over the host.
    void showEvent(QShowEvent* pEvent) override;

private:
    bool m_bServerCredentials;
    QLabel* m_pDescription = nullptr;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pHost = nullptr;
    QSpinBox* m_pPort = nullptr;
    QLineEdit* m_pUserName = nullptr;
    QLineEdit* m_pPassword = nullptr;
};
