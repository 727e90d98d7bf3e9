#include "TqPropertiesWindow.h"

#include <kernel/TqCustomPropertiesWidget.h>
#include <kernel/TqDocumentManager.h>

#include <kit/OdDbEntity.h>
#include <kit/OdDbObject.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// One listed property: the text every object so far showed, or "varies"
// once two disagree.
class CommonValue
{
public:
    void Take(const QString& value)
    {
        if (!m_value)
            m_value = value;
        else if (*m_value != value)
            m_bVaries = true;
    }
    QString Text() const
    {
        return m_bVaries ? CTqPropertiesWindow::VariesText() : m_value.value_or(QString());
    }

private:
    std::optional<QString> m_value;
    bool m_bVaries = false;
};

QString ColorText(const OdDbEntity& entity)
{
    if (entity.hasTrueColor()) {
        const OdUInt32 rgb = entity.trueColor();
        return QStringLiteral("%1,%2,%3")
            .arg((rgb >> 16) & 0xFF)
            .arg((rgb >> 8) & 0xFF)
            .arg(rgb & 0xFF);
    }
    switch (entity.colorIndex()) {
    case OdDbEntity::kColorByBlock:
        return QStringLiteral("ByBlock");
    case OdDbEntity::kColorByLayer:
        return QStringLiteral("ByLayer");
    default:
        return QString::number(entity.colorIndex());
    }
}

} // namespace

CTqPropertiesWindow::CTqPropertiesWindow(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("PropertiesWindow"));
    setWindowTitle(tr("Properties"));
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("PropertyList"));
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({tr("Property"), tr("Value")});
    m_pList->setRootIsDecorated(false);
    m_pList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pList, 1);
    UpdateInternal();
}

CTqPropertiesWindow::~CTqPropertiesWindow()
{
    // The custom widgets belong to their commands: Qt must not delete them
    // with the palette.
    for (CTqCustomPropertiesWidget* pCustom : m_customWidgets)
        if (QWidget* pWidget = pCustom->GetWidget(); pWidget && pWidget->parent() == this)
            pWidget->setParent(nullptr);
}

QString CTqPropertiesWindow::VariesText()
{
    return QStringLiteral("*VARIES*");
}

void CTqPropertiesWindow::SetSelectionReader(SelectionReader reader)
{
    m_readSelection = std::move(reader);
    UpdateProperties();
}

void CTqPropertiesWindow::ForcedUpdate()
{
    UpdateProperties();
}

void CTqPropertiesWindow::UpdateProperties()
{
    ++m_nUpdates;
    Update();
}

void CTqPropertiesWindow::On_PICKADD_Changed()
{
    UpdateProperties();
}

void CTqPropertiesWindow::UpdateInternal()
{
    std::vector<OdDbObjectId> ids;
    if (m_readSelection)
        if (CTqDocument* pDocument = ACTIVE_DOCUMENT())
            ids = m_readSelection(pDocument);

    int count = 0;
    CommonValue layer;
    CommonValue color;
    CommonValue linetype;
    for (const OdDbObjectId& id : ids) {
        // An object erased since it was selected opens as null: it is no
        // longer there to show.
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (pEntity.isNull())
            continue;
        ++count;
        layer.Take(pEntity->layer().toQString());
        color.Take(ColorText(*pEntity));
        linetype.Take(pEntity->linetype().toQString());
    }
    // TODO(additional selections): their objects join the list once the
    // libraries that post them describe what they hold.

    m_pList->clear();
    auto addRow = [this](const QString& name, const QString& value) {
        new QTreeWidgetItem(m_pList, QStringList{name, value});
    };
    addRow(tr("Selected objects"), count == 0 ? tr("No selection") : QString::number(count));
    if (count == 0)
        return;
    addRow(tr("Layer"), layer.Text());
    addRow(tr("Color"), color.Text());
    addRow(tr("Linetype"), linetype.Text());
}

void CTqPropertiesWindow::AddSelection(CTqAdditionalSelection* pSelection)
{
    if (pSelection && std::find(m_additional.begin(), m_additional.end(), pSelection)
                          == m_additional.end())
        m_additional.push_back(pSelection);
}

void CTqPropertiesWindow::RemoveSelection(CTqAdditionalSelection* pSelection)
{
    m_additional.erase(std::remove(m_additional.begin(), m_additional.end(), pSelection),
                       m_additional.end());
}

void CTqPropertiesWindow::addCustomWidget(CTqCustomPropertiesWidget* pCustom)
{
    if (!pCustom || std::find(m_customWidgets.begin(), m_customWidgets.end(), pCustom)
                        != m_customWidgets.end())
        return;
    m_customWidgets.push_back(pCustom);
    if (QWidget* pWidget = pCustom->GetWidget()) {
        m_pLayout->addWidget(pWidget);
        pWidget->show();
    }
}

void CTqPropertiesWindow::removeCustomWidget(CTqCustomPropertiesWidget* pCustom)
{
    const auto found = std::find(m_customWidgets.begin(), m_customWidgets.end(), pCustom);
    if (found == m_customWidgets.end())
        return;
    m_customWidgets.erase(found);
    if (QWidget* pWidget = pCustom->GetWidget(); pWidget && pWidget->parent() == this) {
        m_pLayout->removeWidget(pWidget);
        pWidget->hide();
        pWidget->setParent(nullptr);
    }
}
