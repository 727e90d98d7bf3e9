#include "TqUIMenuMac.h"

#include "TqUIMenuMacNative.h"

#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Sent as a menu macro to the active drawing: About runs transparently,
// the others cancel whatever runs first.
void SendMenuMacro(const QString& macro)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->SendStringToExecute(CTqString(macro), nullptr);
}

} // namespace

CTqUIMenuMac* CTqUIMenuMac::instance()
{
    static CTqUIMenuMac* s_pInstance = new CTqUIMenuMac;   // lives until the process ends
    return s_pInstance;
}

CTqUIMenuMac::CTqUIMenuMac()
    : m_pAbout(new QAction(QStringLiteral("About"), this)),
      m_pPreferences(new QAction(QStringLiteral("Preferences"), this)),
      m_pQuit(new QAction(QStringLiteral("Quit"), this))
{
    m_pAbout->setMenuRole(QAction::AboutRole);
    m_pPreferences->setMenuRole(QAction::PreferencesRole);
    m_pQuit->setMenuRole(QAction::QuitRole);
    connect(m_pQuit, &QAction::triggered, this, &CTqUIMenuMac::triggerQuit);
    connect(m_pAbout, &QAction::triggered, this, &CTqUIMenuMac::triggerAbout);
    connect(m_pPreferences, &QAction::triggered, this, &CTqUIMenuMac::triggerPreferences);
}

CTqUIMenuMac::~CTqUIMenuMac()
{
    delete m_pMenu.data();
}

void CTqUIMenuMac::installMenuShadow(QMenuBar* pBar)
{
    if (!pBar)
        return;
    if (!m_pMenu) {
        m_pMenu = new QMenu(QStringLiteral("Mac"), pBar);
        m_pMenu->addAction(m_pPreferences);
        m_pMenu->addAction(m_pAbout);
        m_pMenu->addAction(m_pQuit);
        // Its actions matter, not a menu-bar item of its own.
        CTqUIMenuMacNative* pNative = CTqUIMenuMacNative::instance();
        pNative->setMenuShadow(m_pMenu);
        pNative->hideMenuShadow(true);
    }
    pBar->addMenu(m_pMenu);
}

QAction* CTqUIMenuMac::getAction(enumLinkedAction action) const
{
    switch (action) {
    case kQuit:
        return m_pQuit;
    case kAbout:
        return m_pAbout;
    case kPreferences:
        return m_pPreferences;
    }
    return nullptr;
}

bool CTqUIMenuMac::isMacMenuVisible() const
{
    return CTqUIMenuMacNative::instance()->isMacMenuVisible();
}

void CTqUIMenuMac::setBlockAppleMenuActions(bool bBlock)
{
    for (QAction* pAction : {m_pAbout, m_pPreferences, m_pQuit})
        pAction->setEnabled(!bBlock);
}

void CTqUIMenuMac::triggerAbout()
{
    SendMenuMacro(QStringLiteral("'_ABOUT "));
}

void CTqUIMenuMac::triggerQuit()
{
    SendMenuMacro(QStringLiteral("^C^C_EXIT "));
}

void CTqUIMenuMac::triggerPreferences()
{
    SendMenuMacro(QStringLiteral("^C^C_OPTIONS "));
}
