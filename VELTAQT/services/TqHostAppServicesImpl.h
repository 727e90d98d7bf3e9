#pragma once

#include <kernel/TqHostAppServices.h>

#include <kit/OdDbHostAppServices.h>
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
// The variables here (and the multi-threading mode, getMtMode/setMtMode of
// the kit's field) are plain stored values with typed accessors until the
// system-variable store takes them over; it will add the change events and
// undo that every variable has. LANGUAGE already lives in the file-location
// variables, so there is one LANGUAGE for the file locations and the kit.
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

    int getDEBUGMODE2() const override;
    void setDEBUGMODE2(int flags) override;
    short getRENDERENGINE() const override;
    void setRENDERENGINE(short engine) override;
    int getLANGUAGE() const override;
    void setLANGUAGE(int language) override;
    int getOPENGLTEXTURESIZEMAX() const override;
    void setOPENGLTEXTURESIZEMAX(int size) override;

private:
    int m_nDEBUGMODE2 = 0;
    short m_nRENDERENGINE = 2;
    int m_nOPENGLTEXTURESIZEMAX = 1024;
};
