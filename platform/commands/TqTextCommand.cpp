#include "TqTextCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdRxObjectImpl.h>

namespace {

constexpr const OdChar* kHeightVariable = L"TEXTSIZE";

OdString currentStyleName(OdDbDatabase* pDb)
{
    const OdResBufPtr pName = CTqDrawingCommand::Variable(pDb, L"TEXTSTYLE");
    return pName.isNull() ? OdString(L"Standard") : pName->getString();
}

// The style of that name; a drawing that lacks it (a DXF file of entities
// alone has no styles) gets it, with the plain font, as part of the command.
OdDbObjectId currentStyle(OdDbDatabase* pDb, const OdString& name)
{
    const OdDbSymbolTablePtr pStyles =
        OdDbSymbolTable::cast(pDb->getTextStyleTableId().safeOpenObject(OdDb::kForWrite));
    const OdDbObjectId styleId = pStyles->getAt(name);
    if (!styleId.isNull())
        return styleId;
    const OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(name);
    pStyle->setFileName(L"txt");
    return pStyles->add(pStyle.get());
}

} // namespace

CTqTextCommand::CTqTextCommand()
    : CTqDrawingCommand(L"-TEXT")
{
}

void CTqTextCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdString styleName = currentStyleName(pDb);
    const OdDbObjectId styleId = currentStyle(pDb, styleName);
    const double previousHeight = RealVariable(pDb, kHeightVariable, 2.5);
    pIO->putString(L"Current text style:  \"" + styleName + L"\"  Text height:  "
                   + FormatDistance(pDb, previousHeight));

    const OdGePoint3d start = pIO->getPoint(L"Specify start point of text:");
    const double height = pIO->getDist(
        L"Specify height <" + FormatDistance(pDb, previousHeight) + L">:",
        OdEd::kGdsFromLastPoint | OdEd::kInpNonZero | OdEd::kInpNonNegative, previousHeight);
    const double rotation =
        pIO->getAngle(L"Specify rotation angle of text <" + FormatAngle(pDb, 0.0) + L">:",
                      OdEd::kGanFromLastPoint, 0.0);
    // Blanks belong to the text.
    const OdString text = pIO->getString(L"Enter text:", 1);
    if (text.isEmpty())
        return;

    const OdSmartPtr<OdDbText> pText = OdRxObjectImpl<OdDbText>::createObject();
    pText->setPosition(start);
    pText->setHeight(height);
    pText->setRotation(rotation);
    pText->setTextString(text);
    pText->setTextStyle(styleId);
    AddEntity(pDb, pText.get());
    SetRealVariable(pDb, kHeightVariable, height);
}
