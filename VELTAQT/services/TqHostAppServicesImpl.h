#pragma once

#include <kernel/TqHostAppServices.h>

#include <kit/OdDbHostAppServices.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdString.h>

// The program's answers to the drawing kit's host calls: the product it runs
// in, drawing passwords and check reports through the services hub, and the
// program-wide variables the kit start reads. Warnings and message texts keep
// the kit's way, which reaches the program's kit system services; the kit's
// progress meter serves until the status bar brings one that shows progress.
// The hub creates the one instance at kit start as a reference-counted object
// (OdRxObjectImpl<CTqHostAppServicesImpl>::createObject) and holds its only
// reference until kit stop.
//
// Every application-wide variable of the program has one member here holding
// its value, generated from the variable table with its typed accessors; the
// constructor gives each its default through SetVariablesDefault. A generated
// setter hands its value to set_impl, which only stores for now: the change
// checks, events and undo of every variable will come there. RENDERENGINE
// (which refuses an unknown engine) and LANGUAGE (which lives in the
// file-location variables, so there is one LANGUAGE for the file locations
// and the kit) keep hand-written accessors. The multi-threading mode
// (getMtMode/setMtMode of the kit's field) is the kit's own.
class CTqHostAppServicesImpl : public OdDbHostAppServices, public CTqHostAppServices
{
public:
    CTqHostAppServicesImpl();
    ~CTqHostAppServicesImpl() override;

    CTqHostAppServicesImpl(const CTqHostAppServicesImpl&) = delete;
    CTqHostAppServicesImpl& operator=(const CTqHostAppServicesImpl&) = delete;

    // The product name of the program's resources (the kit's own while no
    // resources are registered).
    OdString program() override;
    OdString product() override;
    // The organisation name of the program's resources.
    OdString companyName() override;

    // The hub's answer, unchanged; false while no hub is registered.
    bool getPassword(const OdString& drawingName, bool isXref, OdString& password) override;

    // The hub reports the line, whatever the level; dropped while no hub is
    // registered.
    void auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                          int printDest) override;

    // The accessors that only read and store their member.
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors) \
    TQ_HOST_ACCESSORS_##accessors(NAME, type)
#define TQ_HOST_ACCESSORS_generated(NAME, type) \
    type get##NAME() const override;             \
    void set##NAME(type value) override;
#define TQ_HOST_ACCESSORS_own(NAME, type)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_ACCESSORS_generated
#undef TQ_HOST_ACCESSORS_own

    short getRENDERENGINE() const override;
    void setRENDERENGINE(short engine) override;
    int getLANGUAGE() const override;
    void setLANGUAGE(int language) override;

    void SetVariablesDefault() override;

private:
    // The one road of a generated setter's change into its member.
    template <int Id, typename T>
    static void set_impl(T& member, T value, const wchar_t* name);

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors) \
    TQ_HOST_MEMBER_##accessors(NAME, type, defaultValue)
#define TQ_HOST_MEMBER_generated(NAME, type, defaultValue) type m_##NAME{};
#define TQ_HOST_MEMBER_own(NAME, type, defaultValue)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_MEMBER_generated
#undef TQ_HOST_MEMBER_own

    short m_nRENDERENGINE = 0;
};
