#include "TqDlgDraftingSettings.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbDatabase.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// The object-snap mode that stands for "all off".
constexpr int kSnapOffMode = 15;
constexpr int kPolarBit = 8;
constexpr int kTrackingBit = 16;

struct SnapMode
{
    int mode;
    const char* name;
};

constexpr SnapMode kSnapModes[] = {
    {1, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Endpoint")},
    {2, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Midpoint")},
    {3, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Center")},
    {4, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Node")},
    {5, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Quadrant")},
    {6, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Intersection")},
    {7, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Insertion")},
    {8, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Perpendicular")},
    {9, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Tangent")},
    {10, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Nearest")},
    {12, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Apparent intersection")},
    {13, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Extension")},
    {14, QT_TRANSLATE_NOOP("CTqDlgDraftingSettings", "Parallel")},
};

QCheckBox* AddPage(QTabWidget* pPages, const QString& title, const QString& switchText,
                   bool bOn)
{
    auto* pPage = new QWidget(pPages);
    auto* pLayout = new QVBoxLayout(pPage);
    auto* pBox = new QCheckBox(switchText, pPage);
    pBox->setChecked(bOn);
    pLayout->addWidget(pBox);
    pLayout->addStretch(1);
    pPages->addTab(pPage, title);
    return pBox;
}

} // namespace

CTqDlgDraftingSettings::CTqDlgDraftingSettings(CTqHostAppServices* pHost, OdDbDatabase* pDb,
                                               int page, QWidget* pParent)
    : CTqDialog(pParent), m_pHost(pHost), m_pDb(pDb)
{
    setObjectName(QStringLiteral("CTqDlgDraftingSettings"));
    setWindowTitle(tr("Drafting Settings"));
    m_pPages = new QTabWidget(this);

    const int osmode = pHost ? pHost->getOSMODE() : 0;
    const int dynasnap = pHost ? pHost->getDYNASNAP() : 0;
    const int dynmode = pHost ? pHost->getDYNMODE() : 0;
    m_pageBoxes[kSnap] =
        AddPage(m_pPages, tr("Snap"), tr("Snap On"), pDb && pDb->getSNAPMODE());
    m_pageBoxes[kGrid] =
        AddPage(m_pPages, tr("Grid"), tr("Grid On"), pDb && pDb->getGRIDMODE());
    m_pageBoxes[kPolar] = AddPage(m_pPages, tr("Polar Tracking"), tr("Polar Tracking On"),
                                  (dynasnap & kPolarBit) != 0);

    // The object-snap page: the switch of the whole, then one per mode.
    const int offBit = CTqUtils::ConvertToOSMODE(kSnapOffMode);
    auto* pSnapPage = new QWidget(m_pPages);
    auto* pSnapLayout = new QGridLayout(pSnapPage);
    auto* pSnapOn = new QCheckBox(tr("Object Snap On"), pSnapPage);
    pSnapOn->setChecked(osmode != 0 && (osmode & offBit) == 0);
    pSnapLayout->addWidget(pSnapOn, 0, 0, 1, 2);
    m_snapModes[offBit] = pSnapOn;
    int row = 1;
    for (const SnapMode& mode : kSnapModes) {
        const int bit = CTqUtils::ConvertToOSMODE(mode.mode);
        auto* pBox = new QCheckBox(tr(mode.name), pSnapPage);
        pBox->setChecked((osmode & bit) != 0);
        pSnapLayout->addWidget(pBox, 1 + (row - 1) / 2, (row - 1) % 2);
        m_snapModes[bit] = pBox;
        ++row;
    }
    pSnapLayout->setRowStretch(1 + row / 2, 1);
    m_pPages->addTab(pSnapPage, tr("Object Snap"));

    m_pageBoxes[kTracking] =
        AddPage(m_pPages, tr("Object Snap Tracking"), tr("Object Snap Tracking On"),
                (dynasnap & kTrackingBit) != 0);
    m_pageBoxes[kDynamicInput] =
        AddPage(m_pPages, tr("Dynamic Input"), tr("Dynamic Input On"), dynmode > 0);
    m_pPages->setCurrentIndex(std::clamp(page, 0, kPageCount - 1));

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CTqDlgDraftingSettings::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CTqDlgDraftingSettings::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);
    pLayout->addWidget(pButtons);
}

QCheckBox* CTqDlgDraftingSettings::GetObjectSnapBox(int bit) const
{
    const auto found = m_snapModes.find(bit);
    return found == m_snapModes.end() ? nullptr : found->second;
}

QCheckBox* CTqDlgDraftingSettings::GetBox(Page page) const
{
    const auto found = m_pageBoxes.find(page);
    return found == m_pageBoxes.end() ? nullptr : found->second;
}

void CTqDlgDraftingSettings::accept()
{
    if (m_pDb) {
        m_pDb->setSNAPMODE(GetBox(kSnap)->isChecked());
        m_pDb->setGRIDMODE(GetBox(kGrid)->isChecked());
    }
    if (m_pHost) {
        const int offBit = CTqUtils::ConvertToOSMODE(kSnapOffMode);
        int osmode = 0;
        for (const auto& [bit, pBox] : m_snapModes) {
            if (bit != offBit && pBox->isChecked())
                osmode |= bit;
        }
        // Switched off, the modes stay chosen for the next time it is on.
        if (!GetObjectSnapBox(offBit)->isChecked() && osmode != 0)
            osmode |= offBit;
        m_pHost->setOSMODE(static_cast<short>(osmode));

        int dynasnap = m_pHost->getDYNASNAP() & ~(kPolarBit | kTrackingBit);
        if (GetBox(kPolar)->isChecked())
            dynasnap |= kPolarBit;
        if (GetBox(kTracking)->isChecked())
            dynasnap |= kTrackingBit;
        m_pHost->setDYNASNAP(static_cast<short>(dynasnap));

        // DYNMODE keeps its parts; its sign tells whether it is on.
        const int dynmode = m_pHost->getDYNMODE();
        const int parts = dynmode == 0 ? 3 : std::abs(dynmode);
        m_pHost->setDYNMODE(static_cast<short>(GetBox(kDynamicInput)->isChecked() ? parts : -parts));
    }
    CTqDialog::accept();
}
