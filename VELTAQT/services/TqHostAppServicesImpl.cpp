#include "TqHostAppServicesImpl.h"

#include "TqSysVarSignedXML.h"

#include "documents/TqDatabaseImpl.h"
#include "settings/TqFileLocationVariables.h"
#include "sysvars/TqVariableImpl.h"
#include "sysvars/TqVariableRules.h"

#include <kernel/TqCryptLib.h>
#include <kernel/TqResources.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <kit/OdError.h>
#include <kit/TxErrorContext.h>

#include <QDir>
#include <QXmlStreamReader>

#include <utility>

namespace {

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
        if (!CTqVariableImpl::set_impl(m_##NAME, std::move(value), TQ_WIDE_NAME(NAME), bValid, \
                                       mirror))                                               \
            throw OdError_InvalidSysvarValue(TQ_WIDE_NAME(NAME));                             \
    }

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors, ...) \
    TQ_HOST_ACCESSORS_##accessors(NAME, type, (__VA_ARGS__))
#define TQ_HOST_ACCESSORS_generated(NAME, type, rule) \
    TQ_HOST_GETTER(NAME, type)                        \
    TQ_HOST_SETTER(NAME, type, TQ_HOST_RULE rule, nullptr)
#define TQ_HOST_ACCESSORS_elsewhere(NAME, type, rule)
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
    m_MYDOCUMENTSPREFIX.m_value = OdString(L"pathname");
}

OdRxClass* CTqHostAppServicesImpl::databaseClass() const
{
    // The class is registered for as long as the kit runs; a test that
    // makes the services without the hub's start still gets a database.
    if (OdRxClass* pClass = CTqDatabaseImpl::desc())
        return pClass;
    return OdDbHostAppServices::databaseClass();
}

OdDbDatabasePtr CTqHostAppServicesImpl::createDatabase(bool createDefault,
                                                       OdDb::MeasurementValue measurement)
{
    OdDbDatabasePtr pDb = OdDbHostAppServices::createDatabase(createDefault, measurement);
    if (createDefault) {
        if (auto* pProgramDb = dynamic_cast<CTqDatabaseImpl*>(pDb.get()))
            CTqVariableImpl::SetVariablesDefault(pProgramDb);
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

int CTqHostAppServicesImpl::getLANGUAGE() const
{
    return CTqFileLocationVariables::GetLANGUAGE();
}

void CTqHostAppServicesImpl::setLANGUAGE(int language)
{
    CTqFileLocationVariables::SetLANGUAGE(language);
}

OdString CTqHostAppServicesImpl::getMYDOCUMENTSPREFIX() const
{
    return CTqFileLocationVariables::GetMYDOCUMENTSPREFIX();
}

void CTqHostAppServicesImpl::setMYDOCUMENTSPREFIX(OdString value)
{
    if (!CTqVariableImpl::set_impl(m_MYDOCUMENTSPREFIX, std::move(value),
                                   L"MYDOCUMENTSPREFIX", true, nullptr))
        throw OdError_InvalidSysvarValue(OdString(L"MYDOCUMENTSPREFIX"));
}

bool CTqHostAppServicesImpl::isSysVarAllowed(const CTqString& /*name*/,
                                             InputMode /*mode*/) const
{
    return false;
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
    QByteArray plainText;
    if (!pCrypt->Decrypt(payload, TqSysVarSignedXML::password(), plainText, nullptr))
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
