#include "TqGraphicsStartup.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqSystemServices.h>
#include <renderbase/TqDriverBlacklist.h>
#include <renderbase/TqGLDriverInfo.h>

#include <QCoreApplication>

namespace {

constexpr int kCompatibilityProfile = 0x80;
constexpr int kDriverOutdated = 0x10000;
constexpr int kIntelAtomOptions = 0x110000;
constexpr int kBackBufferMask = 3;
constexpr int kIntelDevOption = 8;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqOverallWindowGL", text);
}

// The out-dated driver warning; true when the user chose Abort.
bool warnOfOutdatedDriver(const TqGraphicsDriverContext& context,
                          const CTqDriverBlacklist& blacklist, bool bCheck)
{
    QString text = tr("The video card driver %1 is out-dated and can cause display and stability "
                      "problems. Please update the driver.")
                       .arg(blacklist.GetBlackListedDriverInfo());
    if (!context.driverHelpUrl.isEmpty())
        text += tr("<p>Visit for help: <a href=\"%1\">%1</a></p>").arg(context.driverHelpUrl);
    if (!context.bIgnoreBlacklist && !context.bAutomation && bCheck) {
        const auto answer = CTqMessageBox::critical(
            nullptr, tr("Driver incompatibility"), text,
            QMessageBox::StandardButtons(QMessageBox::Ignore | QMessageBox::Abort),
            QMessageBox::Abort);
        if (answer == QMessageBox::Abort)
            return true;
    }
    return false;
}

} // namespace

int TqChooseGLProfile(int displayOptions, const QString& glProfileSwitch)
{
    if (!glProfileSwitch.isEmpty()) {
        if (glProfileSwitch.compare(QLatin1String("core"), Qt::CaseInsensitive) == 0)
            displayOptions &= ~kCompatibilityProfile;
        else
            displayOptions |= kCompatibilityProfile;
    }
    if (!(displayOptions & kCompatibilityProfile) && !CTqGLDriverInfo::canUseCoreProfile())
        displayOptions |= kCompatibilityProfile;
    return displayOptions;
}

QSurfaceFormat TqDefaultSurfaceFormat(int displayOptions)
{
    QSurfaceFormat format;
    if (displayOptions & kCompatibilityProfile) {
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 0);
    } else {
        format.setProfile(QSurfaceFormat::CoreProfile);
        if (CTqGLDriverInfo::glMajorVersion() == 4 && CTqGLDriverInfo::glMinorVersion() > 0)
            format.setVersion(4, 1);
        else
            format.setVersion(3, 3);
    }
    return format;
}

void TqCheckGraphicsDriver(const TqGraphicsDriverContext& context)
{
    CTqHostAppServices* pHost = context.pHost;
    CTqPreferencesSystem* pPreferences = context.pPreferences;
    if (!pHost)
        return;
    const bool bCheck = pPreferences && pPreferences->GetCheckBackBufferIssues();
    const CTqDriverBlacklist blacklist;

    if (blacklist.IsDriverBlackListed()) {
        const int flags = blacklist.DriverFlags();
        if (flags == 0 || flags == -1) {
            if (flags == 0)
                pHost->setDISPLAYOPTIONS(pHost->getDISPLAYOPTIONS() | kDriverOutdated);
            if (warnOfOutdatedDriver(context, blacklist, bCheck)) {
                if (CTqSystemServices* pServices = GetTqSystemServices())
                    pServices->ExitApplication(0);
            } else if (pPreferences) {
                pPreferences->SetCheckBackBufferIssues(false);
            }
        } else if (flags > 0) {
            pHost->setDISPLAYOPTIONS(pHost->getDISPLAYOPTIONS() | flags);
        }
    }
    if (bCheck && blacklist.IsBackBufferProblem()) {
        pHost->setDISPLAYOPTIONS((pHost->getDISPLAYOPTIONS() & ~kBackBufferMask) | 1);
        if (pPreferences)
            pPreferences->SetCheckBackBufferIssues(false);
    }
    if (!(pHost->getDEVOPTIONS() & kIntelDevOption) && blacklist.IsIntelProblem())
        pHost->setDEVOPTIONS(pHost->getDEVOPTIONS() | kIntelDevOption);
    if (blacklist.IsIntelAtomProblem()) {
        pHost->setDISPLAYOPTIONS(pHost->getDISPLAYOPTIONS() | kIntelAtomOptions);
        if (pHost->getHIGHLIGHTCOLOR() == 0)
            pHost->setHIGHLIGHTCOLOR(static_cast<OdInt16>(pHost->getWINDOWAREACOLOR()));
    }
    if (!CTqGLDriverInfo::supportsShaderFiltering(0)) {
        pHost->setSELECTIONEFFECT(0);
        pHost->setPRESELECTIONEFFECT(0);
    }
    blacklist.WriteGLInfoFile(true);
}
