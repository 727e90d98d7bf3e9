#include "TqSheetControlCommand.h"

#include <commandsbase/TqLayoutControl.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutEdits.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqSheetControlCommand", text);
}

// The code of a file-name request that gave a name.
constexpr int kNameGiven = 5100;

enum class Option { Activate, New, Template, Delete, Copy, WithCfgCopy, TabOrder, Unknown };

// The option an answer names, typed or sent, with or without the "_" of
// the global form, letter case ignored.
Option optionOf(QString answer)
{
    answer = answer.trimmed();
    if (answer.startsWith(QLatin1Char('_')))
        answer.remove(0, 1);
    static const struct
    {
        const char* name;
        Option option;
    } kOptions[] = {
        {"ACTIVATE", Option::Activate}, {"NEW", Option::New},
        {"TEMPLATE", Option::Template}, {"DELETE", Option::Delete},
        {"COPY", Option::Copy},         {"WITHCFGCOPY", Option::WithCfgCopy},
        {"TABORDER", Option::TabOrder},
    };
    for (const auto& known : kOptions)
        if (answer.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return known.option;
    return Option::Unknown;
}

// A layout name as sent: blanks belong to it.
QString askName(OdDbUserIO* pIO, const QString& prompt)
{
    return pIO->getString(OdString(prompt), 1).toQString();
}

OdDbLayoutPtr layoutOf(const OdDbObjectId& id)
{
    return OdDbLayout::cast(id.openObject().get());
}

bool isModelLayout(OdDbDatabase* pDb, const OdDbObjectId& layoutId)
{
    const OdDbLayoutPtr pLayout = layoutOf(layoutId);
    return !pLayout.isNull() && pLayout->getBlockTableRecordId() == pDb->getModelSpaceId();
}

int sheetCount(OdDbDatabase* pDb)
{
    return static_cast<int>(oddbSheetLayoutsInTabOrder(pDb).size());
}

} // namespace

CTqSheetControlCommand::CTqSheetControlCommand() : CTqDrawingCommand(L"SHEET_CONTROL") {}

bool CTqSheetControlCommand::IsValidLayoutName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("<>/\\\":;?*|,=`");
    if (name.isEmpty() || name.size() > 255 || name.trimmed() != name)
        return false;
    for (const QChar c : name)
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

void CTqSheetControlCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString answer =
        pIO->getString(OdString(tr("Enter an option "
                                   "[Activate/New/Template/Delete/Copy/WithCfgCopy/TabOrder]:")))
            .toQString();
    switch (optionOf(answer)) {
    case Option::Activate: Activate(pIO, pDb); break;
    case Option::New: New(pIO, pDb); break;
    case Option::Template: FromTemplate(pIO, pDb); break;
    case Option::Delete: Delete(pIO, pDb); break;
    case Option::Copy: Copy(pIO, pDb, false); break;
    case Option::WithCfgCopy: Copy(pIO, pDb, true); break;
    case Option::TabOrder: TabOrder(pIO, pDb); break;
    case Option::Unknown:
        Refuse(pIO, tr("Unknown option \"%1\"; the sheets were left as they were.").arg(answer));
    }
}

void CTqSheetControlCommand::Refuse(OdDbUserIO* pIO, const QString& text)
{
    pIO->putString(OdString(text));
    throw OdError(eInvalidInput);
}

OdDbObjectId CTqSheetControlCommand::SheetNamed(OdDbUserIO* pIO, OdDbDatabase* pDb,
                                                const QString& name, Action action)
{
    const OdDbObjectId layoutId = pDb->findLayoutNamed(OdString(name));
    if (layoutId.isNull()) {
        const char* text =
            action == Action::Delete
                ? QT_TRANSLATE_NOOP("CTqSheetControlCommand",
                                    "No layout is named \"%1\"; nothing was deleted.")
            : action == Action::Copy
                ? QT_TRANSLATE_NOOP("CTqSheetControlCommand",
                                    "No layout is named \"%1\"; nothing was copied.")
                : QT_TRANSLATE_NOOP("CTqSheetControlCommand",
                                    "No layout is named \"%1\"; nothing was moved.");
        Refuse(pIO, tr(text).arg(name));
    }
    if (isModelLayout(pDb, layoutId)) {
        Refuse(pIO, action == Action::Delete ? tr("The model layout cannot be deleted.")
                    : action == Action::Copy ? tr("The model layout cannot be copied.")
                                             : tr("The model layout cannot be moved."));
    }
    return layoutId;
}

void CTqSheetControlCommand::CheckNewName(OdDbUserIO* pIO, OdDbDatabase* pDb, const QString& name)
{
    if (!IsValidLayoutName(name))
        Refuse(pIO, tr("\"%1\" cannot name a layout; no sheet was made.").arg(name));
    if (!pDb->findLayoutNamed(OdString(name)).isNull())
        Refuse(pIO, tr("A layout is named \"%1\" already; no sheet was made.").arg(name));
}

int CTqSheetControlCommand::Position(OdDbUserIO* pIO, const QString& text, int lowest, int highest)
{
    bool bNumber = false;
    const int position = text.trimmed().toInt(&bNumber, 10);
    if (!bNumber || position < lowest || position > highest)
        Refuse(pIO, tr("\"%1\" is no tab position from %2 to %3; the sheets were left as they were.")
                        .arg(text)
                        .arg(lowest)
                        .arg(highest));
    return position;
}

void CTqSheetControlCommand::Activate(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = askName(pIO, tr("Layout to activate:"));
    if (!CTqLayoutControl::DoActivate(pIO, pDb, OdString(name), true))
        Refuse(pIO, tr("No layout is named \"%1\"; nothing was activated.").arg(name));
}

void CTqSheetControlCommand::New(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = askName(pIO, tr("Name of the new sheet:"));
    CheckNewName(pIO, pDb, name);
    pDb->addLayout(OdString(name));
}

void CTqSheetControlCommand::FromTemplate(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = askName(pIO, tr("Name of the new sheet:"));
    CheckNewName(pIO, pDb, name);
    const QString path = AskTemplateFile(pIO);
    if (path.isEmpty())
        Refuse(pIO, tr("No template was chosen; no sheet was made."));
    OdDbHostAppServices* pReader = pDb->appServices();
    OdDbDatabasePtr pTemplate;
    if (!QFileInfo(path).isFile())
        Refuse(pIO, tr("The template \"%1\" was not found; no sheet was made.").arg(path));
    try {
        if (!pReader)
            throw OdError(eNoDatabase, OdString(tr("no reader")));
        pTemplate = pReader->readFile(OdString(QFileInfo(path).absoluteFilePath()));
    } catch (const OdError& error) {
        Refuse(pIO, tr("The template \"%1\" could not be read (%2); no sheet was made.")
                        .arg(path, error.description().toQString()));
    }
    if (pTemplate.isNull())
        Refuse(pIO, tr("The template \"%1\" could not be read; no sheet was made.").arg(path));
    // The template's sheet of the same name, else its first one.
    OdDbObjectId sourceId = pTemplate->findLayoutNamed(OdString(name));
    if (sourceId.isNull() || isModelLayout(pTemplate.get(), sourceId)) {
        const OdDbObjectIdArray sheets = oddbSheetLayoutsInTabOrder(pTemplate.get());
        sourceId = sheets.isEmpty() ? OdDbObjectId() : sheets[0];
    }
    if (sourceId.isNull())
        Refuse(pIO, tr("The template \"%1\" has no sheet; no sheet was made.").arg(path));
    oddbCopyLayout(pDb, sourceId, OdString(name));
}

QString CTqSheetControlCommand::AskTemplateFile(OdDbUserIO* pIO)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    // Nobody can answer a dialog in an unattended run: the name is typed.
    const bool bUseDialog = pServices && (!pHost || pHost->getFILEDIA())
                            && !CTqTestUtils::IsUnattended();
    const QString caption = tr("Select Template");
    if (!bUseDialog)
        return askName(pIO, tr("Template file:"));
    CTqUserIO::_FileNameRetVal answer = CTqUserIO::kFileNameNone;
    CTqString result;
    CTqString chosen;
    const int code = pServices->FileDialog(
        &answer, &result, 0, CTqUserIO::kFileNameOpen, CTqString(caption), CTqString(L"dxf"),
        CTqString(tr("Drawing Exchange Format (*.dxf)")), CTqString(), nullptr, &chosen,
        CTqUserIO::kFileNameNoFlags, nullptr);
    return code == kNameGiven ? result.toQString() : QString();
}

void CTqSheetControlCommand::Delete(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = askName(pIO, tr("Sheet to delete:"));
    const OdDbObjectId layoutId = SheetNamed(pIO, pDb, name, Action::Delete);
    // The current sheet gives way to its neighbour, as the tabs show it:
    // the next one, else the one before, else the model.
    if (layoutId == pDb->currentLayoutId()) {
        const OdDbObjectIdArray sheets = oddbSheetLayoutsInTabOrder(pDb);
        OdDbObjectId neighbourId;
        for (unsigned int i = 0; i < sheets.size(); ++i) {
            if (sheets[i] != layoutId)
                continue;
            if (i + 1 < sheets.size())
                neighbourId = sheets[i + 1];
            else if (i > 0)
                neighbourId = sheets[i - 1];
        }
        if (neighbourId.isNull()) {
            const OdDbBlockTableRecordPtr pModel =
                OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
            neighbourId = pModel.isNull() ? OdDbObjectId() : pModel->getLayoutId();
        }
        if (!neighbourId.isNull())
            CTqLayoutControl::DoActivate(pIO, pDb, pDb->layoutName(neighbourId), true);
    }
    oddbDeleteLayout(pDb, OdString(name));
    // What the program kept for the sheet apart from the drawing goes with
    // it, so a later sheet of the same name does not pick it up.
    if (CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager()) {
        pManager->RemoveSettings(pDb, CTqString(name));
        pManager->SetActivePrintConfiguration(layoutId, CTqString());
    }
}

void CTqSheetControlCommand::Copy(OdDbUserIO* pIO, OdDbDatabase* pDb, bool bWithConfiguration)
{
    const QString source = askName(pIO, tr("Sheet to copy:"));
    const QString name = askName(pIO, tr("Name of the copy:"));
    const QString place = askName(pIO, tr("Tab position of the copy:"));
    const OdDbObjectId sourceId = SheetNamed(pIO, pDb, source, Action::Copy);
    CheckNewName(pIO, pDb, name);
    // The copy is one more sheet: it may go behind the last one.
    const int position = Position(pIO, place, 1, sheetCount(pDb) + 1);

    const OdDbObjectId copyId = oddbCopyLayout(pDb, sourceId, OdString(name));
    oddbSetLayoutTabOrder(pDb, copyId, position);
    // The layout's own print settings come with every copy; the print
    // configuration the program keeps for the source apart from the
    // drawing only when asked.
    CTqPlotSettingsManager* pManager =
        bWithConfiguration ? CTqPlotSettingsManager::GetManager() : nullptr;
    const CTqString sourceName(pDb->layoutName(sourceId).toQString());
    if (pManager && pManager->HasSettings(pDb, sourceName)) {
        pManager->StoreSettings(copyId, pManager->GetSettings(pDb, sourceName));
        pManager->Close();
    }
    if (pManager) {
        const CTqString active = pManager->GetActivePrintConfiguration(sourceId);
        if (!active.isEmpty())
            pManager->SetActivePrintConfiguration(copyId, active);
    }
}

void CTqSheetControlCommand::TabOrder(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = askName(pIO, tr("Sheet to move:"));
    const QString place = askName(pIO, tr("New tab position:"));
    const OdDbObjectId layoutId = SheetNamed(pIO, pDb, name, Action::Move);
    const int position = Position(pIO, place, 1, sheetCount(pDb));
    oddbSetLayoutTabOrder(pDb, layoutId, position);
}
