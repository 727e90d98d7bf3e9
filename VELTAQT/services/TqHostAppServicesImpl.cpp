#include "TqHostAppServicesImpl.h"
#include "TqHostAppServicesImplState.h"

#include "TqSysVarSignedXML.h"

#include "settings/TqFileLocationVariables.h"
#include "settings/TqTypedSettings.h"
#include "sysvars/TqVariableFramework.h"
#include "sysvars/TqVariableRules.h"
#include "sysvars/TqVariablesConversion.h"

#include <commandsbase/TqLayoutControl.h>

#include <kernel/TqAuditInfoOnlyToFile.h>
#include <kernel/TqCryptLib.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqIO.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesOpenSave.h>
#include <kernel/TqProfile.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqView.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqUtils.h>

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableIterator.h>
#include <kit/OdDbTableStyle.h>
#include <kit/OdDbText.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStreamBuf.h>
#include <kit/TxErrorContext.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QXmlStreamReader>

#include <cstdio>

#include <utility>

namespace {

// The name the documents register the program's drawing class under.
constexpr const OdChar* kProgramDatabaseClass = L"CTqDatabaseImpl";

// The architectural objects' module, and the kind of its report that says a
// drawing holds objects of its earlier versions.
constexpr const OdChar* kAecSourceName = L"AecBase";
constexpr int kAecEarlierVersionKind = 1;
constexpr const OdChar* kAecEarlierVersionText =
    L"This drawing contains objects of an earlier version of an architectural, building, "
    L"land development, civil or map application.\n\n"
    L"Saving this drawing will upgrade any AEC objects to the current version which is "
    L"incompatible with earlier versions. If you plan to edit this drawing, please keep it in "
    L"mind.";

// The margin a sheet's viewport keeps around the model when it is fitted
// on opening.
constexpr double kZoomExtentsFactor = 1.02;

// The variable dictionary file in the application's folder.
constexpr const char* kAliasFileName = "KvCommandVarsDict.xml";

} // namespace

// The wide literal of a bare name token.
#define TQ_WIDE_TEXT(text) L##text
#define TQ_WIDE_NAME(NAME) TQ_WIDE_TEXT(#NAME)

CTqHostAppServicesImpl::CTqHostAppServicesImpl()
{
    m_patternManager = OdHatchPatternManager::createObject();
    m_patternManager->setApplicationService(this);
    SetVariablesDefault();
}

CTqHostAppServicesImpl::~CTqHostAppServicesImpl() = default;

OdString CTqHostAppServicesImpl::program()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetProductName();
    return OdDbHostAppServices::program();
}

OdString CTqHostAppServicesImpl::product()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetProductName();
    return OdDbHostAppServices::product();
}

OdString CTqHostAppServicesImpl::companyName()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetOrganizationName();
    return OdDbHostAppServices::companyName();
}

OdGsDevicePtr CTqHostAppServicesImpl::gsBitmapDevice(OdRxObject* pViewObject,
                                                    OdDbBaseDatabase* pDb, OdUInt32 flags)
{
    if ((flags & kGsAcceleratedDevice) && (flags & kGsNoDevice))
        return OdGsDevicePtr();
    OdGsDevicePtr pDevice = OdDbHostAppServices::gsBitmapDevice(pViewObject, pDb, flags);
    if (pDevice.isNull()) {
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pDevice = pServices->GetTqGDIDevice();
    }
    return pDevice;
}

bool CTqHostAppServicesImpl::getPassword(const OdString& drawingName, bool isXref,
                                         OdString& password)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return false;
    CTqString answer(password);
    const bool bSupplied = pServices->GetPassword(drawingName, isXref, answer);
    password = answer;
    return bSupplied;
}

void CTqHostAppServicesImpl::auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                                              int /*printDest*/)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->AuditPrintReport(pAuditInfo, line);
}

// The getter reads the member. The setter computes whether the value is
// valid by the variable's rule and hands it to the generic change, which
// refuses an invalid value that differs from the stored one; a refusal
// throws with the variable's name. A kit-declared variable's accepted value
// is written to the kit's own field too.
#define TQ_HOST_GETTER(NAME, type)                 \
    type CTqHostAppServicesImpl::get##NAME() const \
    {                                              \
        return m_##NAME.m_value;                   \
    }
#define TQ_HOST_SETTER(NAME, type, rule, mirror)                                              \
    void CTqHostAppServicesImpl::set##NAME(type value)                                        \
    {                                                                                         \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                           \
        if (!CTqVariableFramework::set_impl(m_##NAME, std::move(value), TQ_WIDE_NAME(NAME), bValid, \
                                       mirror))                                               \
            throw OdError_InvalidSysvarValue(TQ_WIDE_NAME(NAME));                             \
    }

// The program's own variables read and change through their hooks
// (TqHostAppServicesImplState.h): the member and the generic change, unless
// the documents or the active drawing answer the variable.
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, persistence, ...) \
    TQ_HOST_ACCESSORS_##accessors(id, NAME, type, (__VA_ARGS__))
#define TQ_HOST_ACCESSORS_generated(id, NAME, type, rule)                                     \
    type CTqHostAppServicesImpl::get##NAME() const                                            \
    {                                                                                         \
        return NTqHostState::HostValue<id>(m_##NAME);                                         \
    }                                                                                         \
    void CTqHostAppServicesImpl::set##NAME(type value)                                        \
    {                                                                                         \
        const bool bValid = CTqVariableRules::Accepts(value, TQ_HOST_RULE rule);              \
        if (!NTqHostState::HostSet<id>(m_##NAME, std::move(value), TQ_WIDE_NAME(NAME), bValid)) \
            throw OdError_InvalidSysvarValue(TQ_WIDE_NAME(NAME));                             \
    }
#define TQ_HOST_ACCESSORS_elsewhere(id, NAME, type, rule)
#define TQ_HOST_RULE(...) __VA_ARGS__
#include <TqHostAppVariables.inc>
#undef TQ_HOST_ACCESSORS_generated
#undef TQ_HOST_ACCESSORS_elsewhere

#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, family, metricDefault, \
                      imperialDefault, rule, ...)                                   \
    TQ_HOST_GETTER(NAME, type)                                                      \
    TQ_HOST_SETTER(NAME, type, (rule), &m_var##NAME)
#include <TqSysVarTable.inc>
#undef TQ_HOST_GETTER
#undef TQ_HOST_SETTER
#undef TQ_HOST_RULE

// Writes the members directly: no check, no event, no undo record, and the
// kit's own fields keep what they hold. LANGUAGE keeps its value in the
// file-location variables and is left to them.
void CTqHostAppServicesImpl::SetVariablesDefault()
{
#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, family, metricDefault, ...) \
    m_##NAME.m_value = metricDefault;
#include <TqSysVarTable.inc>

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, ...) \
    TQ_HOST_DEFAULT_##accessors(NAME, defaultValue)
#define TQ_HOST_DEFAULT_generated(NAME, defaultValue) m_##NAME.m_value = defaultValue;
#define TQ_HOST_DEFAULT_elsewhere(NAME, defaultValue)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_DEFAULT_generated
#undef TQ_HOST_DEFAULT_elsewhere
}

OdRxClass* CTqHostAppServicesImpl::databaseClass() const
{
    // The program's drawing class, by the name it is registered under for
    // as long as the kit runs (the documents own it); a test that makes the
    // services without the hub's start still gets a database.
    if (OdRxDictionary* pClasses = odrxClassDictionary()) {
        const OdRxClassPtr pClass = OdRxClass::cast(pClasses->getAt(kProgramDatabaseClass).get());
        if (!pClass.isNull())
            return pClass.get();
    }
    return OdDbHostAppServices::databaseClass();
}

OdDbDatabasePtr CTqHostAppServicesImpl::createDatabase(bool createDefault,
                                                       OdDb::MeasurementValue measurement)
{
    OdDbDatabasePtr pDb = OdDbHostAppServices::createDatabase(createDefault, measurement);
    if (createDefault && !pDb.isNull()) {
        if (auto* pProgramDb = dynamic_cast<CTqDatabase*>(pDb.get()))
            CTqVariableFramework::SetVariablesDefault(pProgramDb);
        AdjustTableStyle(pDb.get());
    }
    return pDb;
}

void CTqHostAppServicesImpl::warning(const OdError& error)
{
    if (error.code() == eTxError) {
        // An error of that code without its context is treated like any
        // other: its description is the best the user can get.
        if (const TxErrorContext* pContext = error.errorContext()) {
            if (pContext->sourceName().iCompare(kAecSourceName) == 0) {
                if (pContext->kind() == kAecEarlierVersionKind)
                    OdDbBaseHostAppServices::warning(OdString(kAecEarlierVersionText));
                return;
            }
        }
    }
    warning(nullptr, error.description());
}

OdHatchPatternManager* CTqHostAppServicesImpl::patternManager()
{
    return m_patternManager.get();
}

OdDbUndoControllerPtr CTqHostAppServicesImpl::newUndoController()
{
    const bool bPermanent = (getDEBUGMODE() & kDebugModePermanentUndo) != 0;
    const OdString className(bPermanent ? L"CXeUndoControllerImpl" : L"CTqUndoControllerImpl");
    OdRxDictionary* pClasses = odrxClassDictionary();
    OdRxClass* pClass =
        pClasses ? dynamic_cast<OdRxClass*>(pClasses->getAt(className).get()) : nullptr;
    if (!pClass)
        return OdDbHostAppServices::newUndoController();
    // create() lets std::bad_alloc through as it comes.
    const OdRxObjectPtr pObject = pClass->create();
    auto* pController = dynamic_cast<CTqUndoController*>(pObject.get());
    if (!pController)
        throw OdError_NotThatKindOfClass(className, OdString(L"CTqUndoController"));
    pController->EnablePermanentUndo(bPermanent);
    return OdDbUndoControllerPtr(pController);
}

int CTqHostAppServicesImpl::getLANGUAGE() const
{
    return CTqFileLocationVariables::GetLANGUAGE();
}

void CTqHostAppServicesImpl::setLANGUAGE(int language)
{
    if (!NTqHostState::SetLanguage(language, L"LANGUAGE"))
        throw OdError_InvalidSysvarValue(OdString(L"LANGUAGE"));
}

// The generic change of a text kept in the file-location variables: the
// file locations read the stored text itself, so it changes between the
// notices, as a member would.
#define TQ_FILE_LOCATION_VARIABLE(id, NAME, bValidExpression)                                     \
    OdString CTqHostAppServicesImpl::get##NAME() const                                            \
    {                                                                                             \
        return CTqFileLocationVariables::Get##NAME();                                             \
    }                                                                                             \
    void CTqHostAppServicesImpl::set##NAME(OdString value)                                        \
    {                                                                                             \
        const bool bValid = (bValidExpression);                                                   \
        if (!CTqVariableFramework::ChangeHostValue<OdString>(                                     \
                CTqFileLocationVariables::Stored##NAME(), std::move(value), id,                   \
                TQ_WIDE_NAME(NAME), bValid, nullptr))                                             \
            throw OdError_InvalidSysvarValue(TQ_WIDE_NAME(NAME));                                 \
    }
TQ_FILE_LOCATION_VARIABLE(4258, LOGFILEPATH, CTqFileLocationVariables::IsDirExists(value))
TQ_FILE_LOCATION_VARIABLE(4318, SAVEFILEPATH, CTqFileLocationVariables::IsDirExists(value))
TQ_FILE_LOCATION_VARIABLE(4381, XLOADPATH, true)
#undef TQ_FILE_LOCATION_VARIABLE

// Every way a name arrives (command line, inside a command, LISP, the
// extension interface) reaches the same variables: the table has no rule
// per input mode, so the mode does not narrow the answer. Whether a value
// may be written is the setter's business, not this question's.
bool CTqHostAppServicesImpl::isSysVarAllowed(const CTqString& name, InputMode /*mode*/) const
{
    static const QSet<QString> kKnownNames = [] {
        QSet<QString> names;
#define TQ_SYSVAR(id, NAME, text, ...) names.insert(QStringLiteral(text));
#include <TqSysVarTable.inc>
        return names;
    }();
    // Users type names in any case; the table holds them in upper case.
    return kKnownNames.contains(name.toQString().toUpper());
}

CTqString CTqHostAppServicesImpl::getRawName(const CTqString& name) const
{
    return name;
}

CTqString CTqHostAppServicesImpl::getKvName(const CTqString& name) const
{
    return name;
}

CTqString CTqHostAppServicesImpl::translateAlias(const CTqString& name) const
{
    return name;
}

bool CTqHostAppServicesImpl::loadSysVarAliases()
{
    const QString path =
        CTqUtils::applicationDirPath() + QDir::separator() + QLatin1String(kAliasFileName);
    const std::unique_ptr<QByteArray> pContent = TqSysVarSignedXML::tqLoadFile(CTqString(path));
    if (!pContent)
        return false;

    // The signature is checked before anything is deciphered, so that a file
    // nobody signed is never even opened up. The crypto service's reason is
    // not passed on: nothing in the program depends on the dictionary.
    CTqCryptLib* pCrypt = GetCTqCryptLib();
    QByteArray payload;
    if (!pCrypt->VerifySignedData(*pContent, TqSysVarSignedXML::pubKey, payload, nullptr))
        return false;
    // Without a configured password there is nothing to decipher with.
    const QByteArray password = TqSysVarSignedXML::password();
    if (password.isEmpty())
        return false;
    QByteArray plainText;
    if (!pCrypt->Decrypt(payload, password, plainText, nullptr))
        return false;

    QXmlStreamReader reader(plainText);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("CommandVar"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(QLatin1String("name"))
            || !attributes.hasAttribute(QLatin1String("mappedName")))
            continue;
        const CTqString name(attributes.value(QLatin1String("name")).toString().toUpper());
        const CTqString mappedName(
            attributes.value(QLatin1String("mappedName")).toString().toUpper());
        m_aliasDictionary.emplace(mappedName, name);
        m_aliasDictionary.emplace(name, name);
    }
    // A malformed or truncated dictionary is not trusted at all: its pairs
    // go, and so do those of earlier loads.
    if (reader.hasError()) {
        m_aliasDictionary.clear();
        return false;
    }
    return true;
}

void CTqHostAppServicesImpl::addSysVarAlias(const CTqString& name, const CTqString& mappedName)
{
    CTqString upperName(name);
    upperName.makeUpper();
    CTqString upperMapped(mappedName);
    upperMapped.makeUpper();
    // NOOP stands for "no variable": it is a valid target of a mapped name
    // but never a variable with a mapped name of its own.
    if (!upperName.equalNoCase(L"NOOP"))
        m_mappedNameByName.emplace(upperName, upperMapped);
    m_nameByMappedName.emplace(upperMapped, upperName);
}

// ------------------------------------------------------------ profile variables

namespace {

// The group of a profile's settings that holds its variables, and the keys
// of the first-run step.
constexpr const OdChar* kVariablesGroup = L"variables";
constexpr const OdChar* kFirstRunKey = L"firstrun";
constexpr const OdChar* kOpenSaveGroup = L"preferences_opensave";
constexpr const OdChar* kMetricTemplateKey = L"metrictemplate";
constexpr const OdChar* kImperialTemplateKey = L"imperialtemplate";
constexpr const OdChar* kMetricTemplate = L"standardiso.dwt";
constexpr const OdChar* kImperialTemplate = L"standard.dwt";

// The result-buffer codes a kit-declared value is saved in its own type for:
// 16-bit, 8-bit and 32-bit integers. Every other kind is saved as text.
constexpr int kInt16Code = 5003;
constexpr int kInt8Code = 280;
constexpr int kInt32Code = 5010;

// Made once: a load or save looks up more than four hundred keys.
const CTqString& variablesGroup()
{
    static const CTqString s_group(kVariablesGroup);
    return s_group;
}

CTqHostAppServicesImpl::MeasurementSystemSource& measurementSystemSource()
{
    static CTqHostAppServicesImpl::MeasurementSystemSource s_source;
    return s_source;
}

QLocale::MeasurementSystem measurementSystem()
{
    if (const auto& source = measurementSystemSource())
        return source();
    return QLocale::system().measurementSystem();
}

QString trVariables(const char* text)
{
    return QCoreApplication::translate("CTqHostAppServicesImpl", text);
}

// One line for the user, on the command line when the program has one.
void reportLine(const QString& line)
{
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        pServices->WriteLine(CTqString(line));
        return;
    }
    qWarning("%s", qUtf8Printable(line));
}

} // namespace

void CTqHostAppServicesImpl::SetMeasurementSystemSource(MeasurementSystemSource source)
{
    measurementSystemSource() = std::move(source);
}

CTqString CTqHostAppServicesImpl::SaveKey(const CTqString& name) const
{
    const CTqString key = getKvName(name);
    return key.equalNoCase(L"NoOp") ? name : key;
}

template <typename T>
void CTqHostAppServicesImpl::Load(bool bUseDefault, T& member, const CTqString& name,
                                  CTqTypedSettings& settings, const T& defaultValue)
{
    if (bUseDefault) {
        member = defaultValue;
        return;
    }
    const CTqString& group = variablesGroup();
    const CTqString key = getKvName(name);
    if (settings.HasKey(group, key))
        member = settings.Read<T>(group, key);
    else if (!key.equalNoCase(name.c_str()) && settings.HasKey(group, name))
        member = settings.Read<T>(group, name);
    else
        member = defaultValue;
}

template <typename T>
void CTqHostAppServicesImpl::LoadODA(const CTqString& name, CTqTypedSettings& settings,
                                     T (*convert)(const CTqString&),
                                     void (CTqHostAppServices::*set)(T), const T& defaultValue)
{
    const CTqString& group = variablesGroup();
    const CTqString key = getKvName(name);
    bool bStored = true;
    QString stored;
    if (settings.HasKey(group, key))
        stored = settings.Read<QString>(group, key);
    else if (!key.equalNoCase(name.c_str()) && settings.HasKey(group, name))
        stored = settings.Read<QString>(group, name);
    else
        bStored = false;

    // The setter checks, announces and records the change; the services
    // object it runs on is this one, the one the hub hands out.
    if (!bStored) {
        try {
            (this->*set)(defaultValue);
            return;
        } catch (const OdError&) {
            // A default the variable refuses cannot be mended here; the
            // variable keeps its value.
            reportLine(trVariables("Variable %1 refused its default; it keeps its value.")
                           .arg(name.toQString()));
            return;
        }
    }
    try {
        (this->*set)(convert(CTqString(stored)));
        return;
    } catch (const OdError&) {
        // A value refused here (edited by hand, or kept from a version with
        // other limits) must not cost the user the rest of the profile: the
        // variable takes its default and the load goes on.
    }
    try {
        (this->*set)(defaultValue);
        reportLine(trVariables("Variable %1: the profile's value \"%2\" was refused; the default "
                               "is used.")
                       .arg(name.toQString(), stored));
    } catch (const OdError&) {
        reportLine(trVariables("Variable %1: the profile's value \"%2\" was refused, and so was "
                               "the default; it keeps its value.")
                       .arg(name.toQString(), stored));
    }
}

template <typename T>
void CTqHostAppServicesImpl::Save(const CTqString& name, CTqTypedSettings& settings,
                                  const T& value)
{
    settings.Write<T>(variablesGroup(), SaveKey(name), value);
}

template <typename T>
void CTqHostAppServicesImpl::SaveODA(const CTqString& name, CTqTypedSettings& settings,
                                     T (CTqHostAppServices::*get)() const)
{
    const CTqString key = SaveKey(name);
    const CTqResBufVariant variant(CTqVariableFramework::VariantValue((this->*get)()));
    const OdResBufPtr pValue = variant.GetResBuf();
    const int restype = pValue->restype();
    if (restype == kInt16Code || restype == kInt8Code || restype == kInt32Code) {
        settings.Write<T>(variablesGroup(), key, variant.operator T());
        return;
    }
    CTqString text;
    if (CTqUtils::ConvertToString(text, pValue.get(), nullptr, 0) != TqResult::kSuccess) {
        // Every value type of the table has a text form; a new one without
        // must not overwrite what the profile holds with an empty text.
        reportLine(trVariables("Variable %1 was not saved: its value has no text form.")
                       .arg(name.toQString()));
        return;
    }
    settings.Write<QString>(variablesGroup(), key, text.toQString());
}

bool CTqHostAppServicesImpl::firstRun(CTqTypedSettings* pSettings)
{
    if (!pSettings->HasKey(variablesGroup(), kFirstRunKey))
        return false;
    pSettings->RemoveKey(variablesGroup(), kFirstRunKey);
    return true;
}

void CTqHostAppServicesImpl::ChooseZVTEMPLATE(CTqTypedSettings* pSettings)
{
    QString metricTemplate = QString::fromWCharArray(kMetricTemplate);
    QString imperialTemplate = QString::fromWCharArray(kImperialTemplate);
    // A preference present but empty is a choice too: no template.
    if (pSettings->HasKey(kOpenSaveGroup, kMetricTemplateKey))
        metricTemplate = pSettings->Read<QString>(kOpenSaveGroup, kMetricTemplateKey);
    if (pSettings->HasKey(kOpenSaveGroup, kImperialTemplateKey))
        imperialTemplate = pSettings->Read<QString>(kOpenSaveGroup, kImperialTemplateKey);
    const bool bUsUnits = measurementSystem() == QLocale::ImperialUSSystem;
    setZVTEMPLATE(OdString(bUsUnits ? imperialTemplate : metricTemplate));
}

// The rows of the program's own variables by where their value lives
// (accessors) and how the profile keeps them (persistence). A generated
// variable's value is its member; an elsewhere one's lives in the
// file-location variables, stored there unchecked and without event, as a
// load must.
#define TQ_LOAD_generated_saved(NAME, type, defaultValue) \
    Load<type>(false, m_##NAME.m_value, TQ_WIDE_NAME(NAME), settings, defaultValue);
#define TQ_LOAD_generated_loadonly TQ_LOAD_generated_saved
#define TQ_LOAD_generated_reset(NAME, type, defaultValue) m_##NAME.m_value = defaultValue;
#define TQ_LOAD_elsewhere_saved(NAME, type, defaultValue) \
    Load<type>(false, CTqFileLocationVariables::Stored##NAME(), TQ_WIDE_NAME(NAME), settings, \
               defaultValue);
#define TQ_LOAD_elsewhere_loadonly TQ_LOAD_elsewhere_saved
#define TQ_LOAD_elsewhere_reset TQ_LOAD_generated_reset

#define TQ_SAVE_generated_saved(NAME, type) \
    Save<type>(TQ_WIDE_NAME(NAME), settings, m_##NAME.m_value);
#define TQ_SAVE_generated_loadonly(NAME, type)
#define TQ_SAVE_generated_reset(NAME, type)
#define TQ_SAVE_elsewhere_saved(NAME, type) \
    Save<type>(TQ_WIDE_NAME(NAME), settings, CTqFileLocationVariables::Get##NAME());
#define TQ_SAVE_elsewhere_loadonly(NAME, type)
#define TQ_SAVE_elsewhere_reset(NAME, type)

// The accessors of a kit-declared variable: its typed host accessors
// (checked, announced, recorded), or for a kit field the kit base class's
// own plain ones.
#define TQ_KIT_SETTER_text(NAME) &CTqHostAppServices::set##NAME
#define TQ_KIT_GETTER_text(NAME) &CTqHostAppServices::get##NAME
#define TQ_KIT_SETTER_kitfield(NAME) &OdDbHostAppServices::set##NAME
#define TQ_KIT_GETTER_kitfield(NAME) &OdDbHostAppServices::get##NAME

void CTqHostAppServicesImpl::LoadVariables(CTqSettings* pSettings)
{
    auto* pSettingsImpl = dynamic_cast<CTqTypedSettings*>(pSettings);
    if (!pSettingsImpl)
        return;
    CTqTypedSettings& settings = *pSettingsImpl;

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, persistence, ...) \
    TQ_LOAD_##accessors##_##persistence(NAME, type, defaultValue)
#include <TqHostAppVariables.inc>

#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, family, metricDefault,    \
                      imperialDefault, rule, persistence, converter, ...)             \
    LoadODA<type>(TQ_WIDE_NAME(NAME), settings, &CTqVariablesConversion::converter, \
                  TQ_KIT_SETTER_##persistence(NAME), metricDefault);
#include <TqSysVarTable.inc>

    if (firstRun(pSettingsImpl)) {
        ChooseZVTEMPLATE(pSettingsImpl);
        resetThumbnailDiskCache();
    }
}

void CTqHostAppServicesImpl::SaveVariables(CTqSettings* pSettings)
{
    auto* pSettingsImpl = dynamic_cast<CTqTypedSettings*>(pSettings);
    if (!pSettingsImpl)
        return;
    CTqTypedSettings& settings = *pSettingsImpl;

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, persistence, ...) \
    TQ_SAVE_##accessors##_##persistence(NAME, type)
#include <TqHostAppVariables.inc>

#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, family, metricDefault, \
                      imperialDefault, rule, persistence, ...)                     \
    SaveODA<type>(TQ_WIDE_NAME(NAME), settings, TQ_KIT_GETTER_##persistence(NAME));
#include <TqSysVarTable.inc>
}

#undef TQ_LOAD_generated_saved
#undef TQ_LOAD_generated_loadonly
#undef TQ_LOAD_generated_reset
#undef TQ_LOAD_elsewhere_saved
#undef TQ_LOAD_elsewhere_loadonly
#undef TQ_LOAD_elsewhere_reset
#undef TQ_SAVE_generated_saved
#undef TQ_SAVE_generated_loadonly
#undef TQ_SAVE_generated_reset
#undef TQ_SAVE_elsewhere_saved
#undef TQ_SAVE_elsewhere_loadonly
#undef TQ_SAVE_elsewhere_reset
#undef TQ_KIT_SETTER_text
#undef TQ_KIT_GETTER_text
#undef TQ_KIT_SETTER_kitfield
#undef TQ_KIT_GETTER_kitfield

// ---------------------------------------------------------------------------
// Files and fonts

OdString CTqHostAppServicesImpl::findFile(const OdString& fileName, OdDbBaseDatabase* pDb,
                                          FindFileHint hint)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return OdString();
    return pServices->FindFile(CTqString(fileName), true, pDb, hint);
}

OdString CTqHostAppServicesImpl::getAlternateFontName() const
{
    return getFONTALT();
}

OdString CTqHostAppServicesImpl::getFontMapFileName() const
{
    const OdString fontMap = getFONTMAP();
    if (fontMap.isEmpty())
        return OdString();
    // The search fills caches of the hub, not of these services.
    return const_cast<CTqHostAppServicesImpl*>(this)->findFile(fontMap, nullptr, kFontMapFile);
}

namespace {

// The hub's quiet search for a font file; empty without a hub.
QString findFontFile(const QString& name)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices || name.isEmpty())
        return QString();
    return pServices->FindFile(CTqString(name), false, nullptr,
                               OdDbBaseHostAppServices::kFontFile)
        .toQString();
}

bool isShxKind(OdFontType type)
{
    return type == kFontTypeShx || type == kFontTypeShape || type == kFontTypeBig;
}

} // namespace

OdString CTqHostAppServicesImpl::getPreferableFont(const OdString& fontName, OdFontType fontType)
{
    if (fontName.isEmpty())
        return getSubstituteFont(fontName, fontType);
    OdString mapped;
    if (getMappedFont(fontName, mapped, false))
        return mapped;
    if (fontType == kFontTypeTrueType)
        return OdString();

    const QFileInfo requested(fontName.toQString());
    const QString suffix = requested.suffix();
    QString name = requested.completeBaseName();
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    else if (isShxKind(fontType))
        name += QLatin1String(".shx");

    QString result = findFontFile(name);
    if (result.isEmpty()) {
        const QString kitName =
            OdDbHostAppServices::getPreferableFont(fontName, fontType).toQString();
        result = kitName;
        if (!kitName.isEmpty() && (fontType == kFontTypeShx || fontType == kFontTypeBig)) {
            result = findFontFile(kitName);
            if (!result.isEmpty() && ValidateFontTypeCached(fontType, OdString(result)) != 0)
                result.clear();
        }
    } else if (fontType == kFontTypeShx
               && (suffix.compare(QLatin1String("TTF"), Qt::CaseInsensitive) == 0
                   || suffix.compare(QLatin1String("TTC"), Qt::CaseInsensitive) == 0)) {
        // A TrueType file is no SHX font, whatever the drawing calls it.
        result.clear();
    }
    return OdString(QFileInfo(result).fileName());
}

OdString CTqHostAppServicesImpl::getSubstituteFont(const OdString& fontName, OdFontType fontType)
{
    OdString mapped;
    if (getMappedFont(fontName, mapped, true))
        return mapped;
    if (CTqTTFDatabase::instance().getFamilyNames().contains(fontName.toQString(),
                                                              Qt::CaseInsensitive))
        return OdString();
    const QString plain = fontName.toQString();
    if (fontType == kFontTypeShx
        && (plain.compare(QLatin1String("gdt"), Qt::CaseInsensitive) == 0
            || plain.compare(QLatin1String("gdt.shx"), Qt::CaseInsensitive) == 0))
        return OdString();

    OdString alternate;
    switch (fontType) {
    case kFontTypeShx:
    case kFontTypeTrueType:
        alternate = getFONTALT();
        break;
    case kFontTypeShape:
        alternate = getSHAPEALT();
        break;
    case kFontTypeBig:
        alternate = getBIGFONTALT();
        break;
    default:
        break;
    }
    if (!alternate.isEmpty()) {
        const QString found = findFontFile(alternate.toQString());
        if (!found.isEmpty() && ValidateFontTypeCached(fontType, OdString(found)) == 0)
            return mapFontFile(fontName, alternate);
    }
    if (fontType == kFontTypeUnknown)
        return OdString();
    // Nobody can choose a font here: record that the font has no
    // substitute, so the question does not come up again this run.
    return mapFontFile(fontName, OdString());
}

bool CTqHostAppServicesImpl::getMappedFont(const OdString& fontName, OdString& mapped,
                                           bool bTryKit)
{
    if (fontName.isEmpty())
        return false;
    CTqString key(fontName);
    const auto it = m_fontMap.find(key.makeUpper());
    if (it != m_fontMap.end()) {
        mapped = it->second;
        return true;
    }
    if (!bTryKit)
        return false;
    for (const OdFontType type : {kFontTypeTrueType, kFontTypeShx, kFontTypeBig}) {
        const OdString kitName = OdDbHostAppServices::getPreferableFont(fontName, type);
        if (!kitName.isEmpty()) {
            mapped = kitName;
            return true;
        }
    }
    return false;
}

OdString CTqHostAppServicesImpl::mapFontFile(const OdString& fontName, const OdString& file)
{
    CTqString key(fontName);
    m_fontMap[key.makeUpper()] = CTqString(file);
    CTqSystemServices* pServices = GetTqSystemServices();
    const QCoreApplication* pApplication = QCoreApplication::instance();
    const bool bGuiThread = pApplication && QThread::currentThread() == pApplication->thread();
    if (pServices && bGuiThread && !file.isEmpty()) {
        pServices->WriteLine(CTqString(
            QCoreApplication::translate("CTqHostAppServices", "Substituting [%1] for [%2]")
                .arg(file.toQString(), fontName.toQString())));
    }
    return file;
}

int CTqHostAppServicesImpl::ValidateFontTypeCached(OdFontType fontType, const OdString& path)
{
    const FontTypeKey key{fontType, CTqString(path)};
    const auto it = m_fontChecks.find(key);
    if (it != m_fontChecks.end())
        return it->second;
    const int result = CTqUtils::ValidateFontType(fontType, path.toQString());
    m_fontChecks.emplace(key, result);
    return result;
}

// -- opening drawings ---------------------------------------------------------

namespace {

QString openText(const char* text)
{
    return QCoreApplication::translate("CTqDatabase", text);
}

// The message box styles the open uses.
constexpr unsigned int kBoxOk = 0;
constexpr unsigned int kBoxCritical = 16;
constexpr unsigned int kBoxWarning = 48;
constexpr unsigned int kBoxYesNoWarning = 52;
constexpr int kAnswerYes = 6;

// A drawing of the native format read by the import service, its version
// in the record. The current annotation scale is set again: the reader
// leaves the scale list behind the variable.
OdDbDatabasePtr readNative(CTqIO* pIO, const OdString& fileName, CTqFileData& record)
{
    CTqFileData::VyrVersion version = 14;
    OdDbDatabasePtr pDb = pIO->ReadVYRFile(CTqString(fileName), version).get();
    if (pDb.isNull())
        return pDb;
    record.SetNativeVersion(version);
    const OdResBufPtr pScale = pDb->headerValue(OD_T("CANNOSCALE"));
    if (!pScale.isNull())
        pDb->setHeaderValue(OD_T("CANNOSCALE"), pScale.get());
    return pDb;
}

// Whether a drawing that failed to open may be recovered: the current
// profile says so, and a session without profiles keeps the offer.
bool recoveryOffered()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesOpenSave* pOpenSave = pPreferences ? pPreferences->OpenSave() : nullptr;
    return !pOpenSave || pOpenSave->GetTryRecovery();
}

int messageBox(const QString& text, const QString& caption, unsigned int style)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->MessageBox(CTqString(text), CTqString(caption), style) : 0;
}

void writeLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

// Holds undo recording off on a drawing for a repair of its own and gives
// back what recording and the drawing's changed state were: a repair made
// on reading or creating a drawing is not the user's to undo or to save.
class CTqQuietRepair
{
public:
    explicit CTqQuietRepair(OdDbDatabase* pDb)
        : m_pDb(pDb)
        , m_bWasDisabled(pDb->isUndoRecordingDisabled())
        , m_bWasModified(pDb->isModified())
    {
        m_pDb->disableUndoRecording(true);
    }
    ~CTqQuietRepair()
    {
        m_pDb->disableUndoRecording(m_bWasDisabled);
        m_pDb->setModified(m_bWasModified);
    }
    CTqQuietRepair(const CTqQuietRepair&) = delete;
    CTqQuietRepair& operator=(const CTqQuietRepair&) = delete;

private:
    OdDbDatabase* m_pDb;
    bool m_bWasDisabled;
    bool m_bWasModified;
};

// The name of the table-style dictionary in the named-objects dictionary,
// and of the style every drawing can fall back on.
constexpr const OdChar* kTableStyleDictionary = L"ACAD_TABLESTYLE";
constexpr const OdChar* kStandardTableStyle = L"Standard";

// What the file record of a drawing just read says about its file.
void recordFile(OdDbDatabase* pDb, CTqFileData& record)
{
    if (record.GetFileType() == CTqFileData::kDrawing || record.GetFileType() == CTqFileData::kDxf
        || record.GetFileType() == CTqFileData::kStandards)
        record.SetDwgVersion(pDb->originalFileVersion());
    OdRxSystemServices* pSystem = odrxSystemServices();
    const bool bWritable = pSystem && !record.GetFileName().isEmpty()
        && pSystem->accessFile(record.GetFileName(), Oda::kFileWrite);
    record.SetReadOnly(!bWritable);
    auto* pProgramDb = dynamic_cast<CTqDatabase*>(pDb);
    if (!pProgramDb)
        return;
    pProgramDb->SetFileData(record);
    // Another session is kept from editing the same drawing.
    if (bWritable)
        pProgramDb->LockFile(true);
}

// What every reader is handed. pIO is null while no import service is
// registered: the readers of the import service then read nothing.
struct CTqReadRequest
{
    CTqHostAppServicesImpl& services;
    OdStreamBuf* pStreamBuf;
    OdString fileName;
    bool allowCPConversion;
    CTqIO* pIO;
};

using ReadFunction = OdDbDatabasePtr (*)(const CTqReadRequest& request, CTqFileData& record);

// The kit reads DWG, DWT, DWS and DXF; a DXF file may carry only one of a
// text's points, so its texts are aligned again.
OdDbDatabasePtr readWithKit(const CTqReadRequest& request, CTqFileData& record)
{
    CTqHostAppServicesImpl& services = request.services;
    OdDbDatabasePtr pDb = services.OdDbHostAppServices::readFile(
        request.pStreamBuf, request.allowCPConversion, (services.getDEBUGMODE() & 4) != 0,
        OdString());
    if (!pDb.isNull() && record.GetFileType() == CTqFileData::kDxf)
        services.AdjustTexts(pDb.get());
    return pDb;
}

OdDbDatabasePtr readDwf(const CTqReadRequest& request, CTqFileData& /*record*/)
{
    return request.pIO ? OdDbDatabasePtr(request.pIO->ReadDWFFile(request.fileName).get())
                       : OdDbDatabasePtr();
}

OdDbDatabasePtr readShp(const CTqReadRequest& request, CTqFileData& /*record*/)
{
    return request.pIO ? OdDbDatabasePtr(request.pIO->ReadSHPFile(request.fileName).get())
                       : OdDbDatabasePtr();
}

OdDbDatabasePtr readCollada(const CTqReadRequest& request, CTqFileData& /*record*/)
{
    return request.pIO ? OdDbDatabasePtr(request.pIO->ReadCOLLADAFile(request.fileName).get())
                       : OdDbDatabasePtr();
}

OdDbDatabasePtr readNativeFile(const CTqReadRequest& request, CTqFileData& record)
{
    return request.pIO ? readNative(request.pIO, request.fileName, record) : OdDbDatabasePtr();
}

// One reader per kind of reader the table of file formats names.
const struct
{
    ETqFileReader reader;
    ReadFunction read;
} kReaders[] = {
    {ETqFileReader::kKit, readWithKit},       {ETqFileReader::kDwf, readDwf},
    {ETqFileReader::kShp, readShp},           {ETqFileReader::kCollada, readCollada},
    {ETqFileReader::kNative, readNativeFile},
};

ReadFunction readerFor(ETqFileReader reader)
{
    for (const auto& row : kReaders) {
        if (row.reader == reader)
            return row.read;
    }
    return nullptr;
}

// The format of the file by its suffix, as far as this session reads it:
// experimental readers only while DEBUGMODE2 asks for them.
const CTqFileFormat* formatToRead(const OdString& fileName, const CTqHostAppServicesImpl& services)
{
    const CTqFileFormat* pFormat =
        TqFileFormatForSuffix(QFileInfo(fileName.toQString()).suffix());
    if (pFormat && pFormat->bExperimental && !(services.getDEBUGMODE2() & 1))
        return nullptr;
    return pFormat;
}

CTqIO* importService()
{
    return GetTqSystemServices() ? GetTqSystemServices()->GetTqIO() : nullptr;
}

// How a read that threw ends for the user: recovery offered, offered only
// when a recovery can read the file (a refusal whose cause recovery may
// still get past), or not at all.
struct CTqReadFailure
{
    bool bNeedsRecovery = false;
    bool bRecoveryIfReadable = false;
    bool bCancelled = false;
};

// One message for the error a reader threw: the code's text and what the
// reader said of the file. Errors a recovery cannot mend are not offered one.
CTqReadFailure reportReadError(const OdError& error, const QString& programName)
{
    CTqReadFailure failure;
    QString description = error.description().toQString();
    if (!error.context().isEmpty())
        description += QStringLiteral(": ") + error.context().toQString();
    switch (error.code()) {
    case eUnsupportedDwgVersion:
        messageBox(openText("This version of drawing file is not supported."), programName,
                   kBoxCritical);
        break;
    case eDecryptionError:
    case eInvalidPassword:
        messageBox(openText("Drawing file is password protected."), programName, kBoxCritical);
        break;
    case eDwgNotRecoverable:
        writeLine(openText("Drawing file is not valid. %1").arg(description));
        failure.bRecoveryIfReadable = true;
        break;
    case eFileOpenCancelled:
        failure.bCancelled = true;
        break;
    case eUnsupportedFileFormat:
        // Mostly a format this program cannot read, which recovery cannot
        // either; a file that is one after all is offered recovery.
        writeLine(openText("Unable to open file. Error %1").arg(description));
        failure.bRecoveryIfReadable = true;
        break;
    default:
        writeLine(openText("Unable to open file. Error %1").arg(description));
        failure.bNeedsRecovery = true;
        break;
    }
    return failure;
}

// Whether the kit's recovery reads the stream, tried quietly from its
// start; what it read is dropped.
bool recoveryReads(const CTqReadRequest& request)
{
    try {
        request.pStreamBuf->seek(0, OdDb::kSeekFromStart);
        CTqAuditInfoOnlyToFile quiet;
        return !request.services.OdDbHostAppServices::recoverFile(request.pStreamBuf, &quiet,
                                                                   OdString())
                    .isNull();
    } catch (...) {
        return false;
    }
}

// Each line of a recovery's report on the command line, the report the user
// reads; in an unattended job on standard error too, beside the question
// the job answered by itself.
void printRecoveryReport(OdAuditInfo& audit)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    const bool bUnattended = !CTqTestUtils::IsGUIEnabled() || CTqTestUtils::IsUnattended();
    for (const OdString& line : audit.lines()) {
        if (pServices)
            pServices->AuditPrintReport(&audit, CTqString(line));
        if (bUnattended) {
            const QByteArray bytes = (line.toQString() + QLatin1Char('\n')).toLocal8Bit();
            std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
            std::fflush(stderr);
        }
    }
}

// The recovery offered after a failed read, once the user agrees: the kit's
// recovery from the start of the stream, its report beside the drawing
// ("<drawing>.adt") while AUDITCTL asks for one and on the command line.
// Null when the user declines or nothing could be recovered.
OdDbDatabasePtr recoverAfterFailedRead(const CTqReadRequest& request, CTqFileData& record,
                                       bool& bRecoveryTried)
{
    bRecoveryTried = false;
    if (messageBox(openText("Drawing file requires recovery.\nDo you want to proceed?"),
                   openText("Open Drawing"), kBoxYesNoWarning)
        != kAnswerYes)
        return OdDbDatabasePtr();
    bRecoveryTried = true;
    QFile report;
    if (request.services.getAUDITCTL() != 0)
        TqOpenRecoveryReport(report, request.fileName.toQString());
    CTqAuditInfoOnlyToFile audit(report.isOpen() ? &report : nullptr);
    OdDbDatabasePtr pDb;
    try {
        request.pStreamBuf->seek(0, OdDb::kSeekFromStart);
        pDb = request.services.OdDbHostAppServices::recoverFile(request.pStreamBuf, &audit,
                                                                OdString());
    } catch (const OdError&) {
        pDb.release();
    }
    if (pDb.isNull())
        messageBox(openText("Unable to recover drawing file"), openText("Recover Drawing"),
                   kBoxOk);
    printRecoveryReport(audit);
    report.close();
    if (!pDb.isNull())
        recordFile(pDb.get(), record);
    return pDb;
}

} // namespace

OdDbDatabasePtr CTqHostAppServicesImpl::readFile(OdStreamBuf* pStreamBuf, bool allowCPConversion,
                                                 bool /*partialLoad*/, const OdString& /*password*/)
{
    const CTqIncrementalTimerHelper timing("CTqHostAppServicesImpl::readFile");
    const OdString fileName = pStreamBuf ? pStreamBuf->fileName() : OdString();
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor.isNull())
        pEditor->fire_beginDwgOpen(fileName);

    const CTqFileFormat* pFormat = formatToRead(fileName, *this);
    if (!pFormat) {
        messageBox(openText("Cannot open selected file type:") + QStringLiteral("\n\"%1\"")
                                                                      .arg(fileName.toQString()),
                   openText("Unsupported file type"), kBoxWarning);
        return OdDbDatabasePtr();
    }
    CTqFileData record(fileName);
    record.SetFileType(pFormat->openType);
    const CTqReadRequest request{*this, pStreamBuf, fileName, allowCPConversion,
                                 importService()};

    OdDbDatabasePtr pDb;
    CTqReadFailure failure;
    try {
        pDb = readerFor(pFormat->reader)(request, record);
        if (!pDb.isNull()) {
            if (!CheckLayoutNames(pDb.get()))
                throw OdError(eInvalidDrawing, OD_T("two layouts have the same name"));
            AdjustTableStyle(pDb.get());
            CheckViewports(pDb.get());
            recordFile(pDb.get(), record);
        }
    } catch (const OdError& error) {
        pDb.release();
        failure = reportReadError(error, program().toQString());
    } catch (...) {
        writeLine(openText("Unable to open file. Please attempt File -> Recover..."));
        throw;
    }

    releaseProgressMeter(newProgressMeter());
    bool bRecoveryTried = false;
    if (failure.bRecoveryIfReadable && recoveryOffered())
        failure.bNeedsRecovery = recoveryReads(request);
    if (failure.bNeedsRecovery && recoveryOffered())
        pDb = recoverAfterFailedRead(request, record, bRecoveryTried);

    if (pDb.isNull()) {
        if (bRecoveryTried)
            messageBox(openText("Drawing file is not valid"), openText("Open Drawing"),
                       kBoxCritical);
        else if (!failure.bCancelled)
            messageBox(openText("Unable to open file"), openText("Open Drawing"), kBoxCritical);
    }
    releaseProgressMeter(newProgressMeter());
    if (!pEditor.isNull()) {
        pEditor->fire_endDwgOpen(fileName, pDb.get());
        if (failure.bCancelled)
            pEditor->fire_cancelDwgOpen();
    }
    return pDb;
}

OdDbDatabasePtr CTqHostAppServicesImpl::recoverFile(OdStreamBuf* pStreamBuf,
                                                    OdDbAuditInfo* pAuditInfo,
                                                    const OdString& password)
{
    const OdString fileName = pStreamBuf ? pStreamBuf->fileName() : OdString();
    CTqFileData record(fileName);
    const CTqReadRequest request{*this, pStreamBuf, fileName, false, importService()};
    const CTqFileFormat* pFormat = formatToRead(fileName, *this);
    OdDbDatabasePtr pDb;
    try {
        if (!pFormat || pFormat->recoverType == CTqFileFormat::kNotRecoverable) {
            // Nothing to recover with.
        } else if (pFormat->reader == ETqFileReader::kKit) {
            record.SetFileType(pFormat->recoverType);
            pDb = OdDbHostAppServices::recoverFile(pStreamBuf, pAuditInfo, password);
        } else if (request.pIO) {
            record.SetFileType(pFormat->recoverType);
            pDb = readerFor(pFormat->reader)(request, record);
        }
    } catch (const OdError&) {
        return OdDbDatabasePtr();
    }
    if (pDb.isNull())
        return pDb;
    if (auto* pProgramDb = dynamic_cast<CTqDatabase*>(pDb.get())) {
        record.SetDwgVersion(pDb->originalFileVersion());
        pProgramDb->SetFileData(record);
        // Drawings of the oldest versions take the plot-style mode of the
        // program's policy.
        if (record.GetDwgVersion() > 0 && record.GetDwgVersion() <= 21) {
            OdResBufPtr pMode = OdResBuf::newRb(OdResBuf::kRtInt16);
            pMode->setInt16(getPSTYLEPOLICY() != 0 ? 1 : 0);
            pProgramDb->setHeaderValue(OD_T("PSTYLEMODE"), pMode.get());
        }
    }
    try {
        CheckViewports(pDb.get());
    } catch (const OdError&) {
        return OdDbDatabasePtr();
    }
    return pDb;
}

void CTqHostAppServicesImpl::AdjustTexts(OdDbDatabase* pDb)
{
    const OdDbSymbolTablePtr pBlocks =
        OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    if (pBlocks.isNull())
        return;
    // Only the moved texts change: nothing to undo, and the drawing as a
    // whole keeps its state.
    const CTqQuietRepair quiet(pDb);
    // Only a text whose points disagree is opened for write.
    auto adjust = [pDb](const OdDbObjectId& id) {
        const OdDbTextPtr pText = OdDbText::cast(id.openObject(OdDb::kForRead).get());
        if (pText.isNull() || !pText->needsAlignmentAdjustment(pDb))
            return;
        const OdDbTextPtr pWritable = OdDbText::cast(id.openObject(OdDb::kForWrite).get());
        if (!pWritable.isNull())
            pWritable->adjustAlignment(pDb);
    };
    OdRxClass* const pTextClass = OdDbText::desc();
    OdRxClass* const pReferenceClass = OdDbBlockReference::desc();
    for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pIt->getRecordId().openObject().get());
        if (pBlock.isNull() || pBlock->isAnonymous())
            continue;
        // The kind of each entity is told without opening it: the entities
        // the read left to build (most of a large drawing) stay unbuilt.
        for (OdDbObjectIteratorPtr pEntities = pBlock->newIterator(); !pEntities->done();
             pEntities->step()) {
            const OdDbObjectId id = pEntities->objectId();
            const OdRxClass* pClass = id.objectClass();
            if (!pClass)
                continue;
            if (pClass->isDerivedFrom(pTextClass)) {
                adjust(id);
                continue;
            }
            // A reference left unbuilt owns no attributes.
            if (!pClass->isDerivedFrom(pReferenceClass) || !id.isBuilt())
                continue;
            const OdDbBlockReferencePtr pReference =
                OdDbBlockReference::cast(id.openObject(OdDb::kForRead).get());
            if (pReference.isNull())
                continue;
            for (OdDbObjectIteratorPtr pAttributes = pReference->attributeIterator();
                 !pAttributes->done(); pAttributes->step()) {
                const OdDbObjectId attributeId = pAttributes->objectId();
                const OdRxClass* pAttributeClass = attributeId.objectClass();
                if (pAttributeClass && pAttributeClass->isDerivedFrom(OdDbAttribute::desc()))
                    adjust(attributeId);
            }
        }
    }
}

bool CTqHostAppServicesImpl::CheckLayoutNames(OdDbDatabase* pDb)
{
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(false).openObject().get());
    if (pLayouts.isNull())
        return true;
    QSet<QString> names;
    for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next()) {
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(pIt->objectId().openObject().get());
        if (pLayout.isNull())
            continue;
        const QString name = pLayout->getLayoutName().toQString();
        if (names.contains(name))
            return false;
        names.insert(name);
    }
    return true;
}

void CTqHostAppServicesImpl::CheckViewports(OdDbDatabase* pDb)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(pDb->currentLayoutId().openObject().get());
    if (pLayout.isNull() || pLayout->modelType()) {
        const OdDbSymbolTablePtr pTable =
            OdDbSymbolTable::cast(pDb->getViewportTableId().openObject().get());
        if (pTable.isNull())
            return;
        OdDbViewportTableRecordPtr pActive;
        int nActive = 0;
        for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbViewportTableRecordPtr pRecord =
                OdDbViewportTableRecord::cast(pIt->getRecordId().openObject().get());
            if (!pRecord.isNull() && pRecord->getName().iCompare(L"*ACTIVE") == 0) {
                pActive = pRecord;
                ++nActive;
            }
        }
        // Several "*ACTIVE" records are a split window: its tiles stay.
        if (nActive != 1)
            return;
        const OdGePoint2d lowerLeft(0.0, 0.0);
        const OdGePoint2d upperRight(1.0, 1.0);
        if (pActive->lowerLeftCorner().isEqualTo(lowerLeft)
            && pActive->upperRightCorner().isEqualTo(upperRight))
            return;
        pActive->setLowerLeftCorner(lowerLeft);
        pActive->setUpperRightCorner(upperRight);
        pActive->setRenderMode(0);
        return;
    }
    const OdDbObjectId viewportId =
        CTqLayoutControl::FixEmptyLayout(pLayout->getLayoutName(), pDb, false);
    const OdDbViewportPtr pViewport =
        OdDbViewport::cast(viewportId.openObject(OdDb::kForWrite).get());
    if (pViewport.isNull())
        return;
    const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pViewport.get());
    OdGeExtents3d extents;
    // A drawing that records no model extents keeps the view it was saved with.
    if (!pView.isNull() && pView->viewExtents(pViewport.get(), extents))
        pView->zoomExtents(pViewport.get(), &extents, kZoomExtentsFactor);
}

void CTqHostAppServicesImpl::AdjustTableStyle(OdDbDatabase* pDb)
{
    const OdDbDictionaryPtr pRoot =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    if (pRoot.isNull())
        return;
    OdDbDictionaryPtr pStyles =
        OdDbDictionary::cast(pRoot->getAt(kTableStyleDictionary).openObject().get());
    const OdString current = pDb->headerValue(L"CTABLESTYLE")->getString();
    if (!current.isEmpty() && !pStyles.isNull() && pStyles->has(current))
        return;

    const CTqQuietRepair quiet(pDb);
    if (pStyles.isNull()) {
        pStyles = OdRxObjectImpl<OdDbDictionary>::createObject();
        pRoot->setAt(kTableStyleDictionary, pStyles.get());
    }
    // A style kept from the file, modelled or not, is used as it is.
    if (!pStyles->has(kStandardTableStyle)) {
        const OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
        pStyles->setAt(kStandardTableStyle, pStyle.get());
        pStyle->setDatabaseDefaults(pDb);
    }
    OdResBufPtr pName = OdResBuf::newRb(OdResBuf::kRtString);
    pName->setString(kStandardTableStyle);
    pDb->setHeaderValue(L"CTABLESTYLE", pName.get());
}
