#include "TqDlgProxyDetail.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kTypeCount = 5;
constexpr int kMaxPort = 65535;

} // namespace

CTqDlgProxyDetail::CTqDlgProxyDetail(bool bServerCredentials, QWidget* pParent)
    : CTqDialog(pParent), m_bServerCredentials(bServerCredentials)
{
    setObjectName(QStringLiteral("DlgProxyDetail"));

    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName(QStringLiteral("description"));
    m_pDescription->setTextFormat(Qt::RichText);
    m_pDescription->setWordWrap(true);

    // The order must match the type indexes the callers map to Qt's types.
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QStringLiteral("type"));
    m_pType->addItems({tr("No proxy"), tr("SOCKS5"), tr("HTTP"), tr("HTTP caching"),
                       tr("FTP caching")});
    Q_ASSERT(m_pType->count() == kTypeCount);

    m_pHost = new QLineEdit(this);
    m_pHost->setObjectName(QStringLiteral("host"));
    m_pPort = new QSpinBox(this);
    m_pPort->setObjectName(QStringLiteral("port"));
    m_pPort->setRange(0, kMaxPort);

    m_pUserName = new QLineEdit(this);
    m_pUserName->setObjectName(QStringLiteral("userName"));
    m_pPassword = new QLineEdit(this);
    m_pPassword->setObjectName(QStringLiteral("password"));
    m_pPassword->setEchoMode(QLineEdit::Password);

    auto* pForm = new QFormLayout;
    if (m_bServerCredentials) {
        // A server asks for credentials only; the proxy fields exist so the
        // getters answer the same on both forms, but are never shown.
        m_pType->hide();
        m_pHost->hide();
        m_pPort->hide();
    } else {
        pForm->addRow(tr("&Type:"), m_pType);
        pForm->addRow(tr("&Host:"), m_pHost);
        pForm->addRow(tr("P&ort:"), m_pPort);
    }
    pForm->addRow(tr("&User name:"), m_pUserName);
    pForm->addRow(tr("&Password:"), m_pPassword);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pDescription);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);
}

void CTqDlgProxyDetail::showEvent(QShowEvent* pEvent)
{
    CTqDialog::showEvent(pEvent);
    QLineEdit* pFirstEmpty = m_pPassword;
    if (!m_bServerCredentials && m_pHost->text().isEmpty())
        pFirstEmpty = m_pHost;
    else if (m_pUserName->text().isEmpty())
        pFirstEmpty = m_pUserName;
    pFirstEmpty->setFocus();
}

void CTqDlgProxyDetail::setTitle(const QString& title)
{
    setWindowTitle(title);
}

QString CTqDlgProxyDetail::getTitle() const
{
    return windowTitle();
}

void CTqDlgProxyDetail::setDescription(const QString& description)
{
    m_pDescription->setText(description);
}

QString CTqDlgProxyDetail::getDescription() const
{
    return m_pDescription->text();
}

void CTqDlgProxyDetail::setHost(const QString& host)
{
    m_pHost->setText(host);
}

QString CTqDlgProxyDetail::getHost() const
{
    return m_pHost->text();
}

void CTqDlgProxyDetail::setPort(int port)
{
    m_pPort->setValue(port);
}

int CTqDlgProxyDetail::getPort() const
{
    return m_pPort->value();
}

void CTqDlgProxyDetail::setUsername(const QString& userName)
{
    m_pUserName->setText(userName);
}

QString CTqDlgProxyDetail::getUsername() const
{
    return m_pUserName->text();
}

void CTqDlgProxyDetail::setPassword(const QString& password)
{
    m_pPassword->setText(password);
}

QString CTqDlgProxyDetail::getPassword() const
{
    return m_pPassword->text();
}

void CTqDlgProxyDetail::setType(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= m_pType->count())
        return;
    m_pType->setCurrentIndex(typeIndex);
}

int CTqDlgProxyDetail::getType() const
{
    return m_pType->currentIndex();
}
