#pragma once

#include "OdDbDate.h"
#include "OdDbObjectId.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdResBuf.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <map>
#include <memory>
#include <vector>

class OdDbDatabaseReactor;
class OdDbHostAppServices;

namespace OdDb {

// The unit system of a drawing (header variable MEASUREMENT).
enum MeasurementValue : int
{
    kEnglish = 0,
    kMetric = 1,
};

} // namespace OdDb

// A drawing: its header variables, its layouts and its reactors. Made by the
// host services (OdDbHostAppServices::createDatabase) as the class the host
// names in databaseClass(), so a host's subclass is what every new drawing
// is. Valid without a file.
//
// By-name access goes through the variable dictionary (odrxSysVarDictionary):
// getSysVar and setSysVar find the entry under the name, letter case
// ignored, and call its functions with this database. The kit's own entries
// read and write the header values held here.
class OdDbDatabase : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbDatabase);

public:
    // An empty database: every header value at its imperial default, no
    // layouts. initialize() gives it its default contents.
    OdDbDatabase();
    ~OdDbDatabase() override;

    OdDbDatabase(const OdDbDatabase&) = delete;
    OdDbDatabase& operator=(const OdDbDatabase&) = delete;

    // Default contents: the header values of the unit system (MEASUREMENT
    // set to it) and the layouts "Model" (current) and "Layout1".
    void initialize(OdDb::MeasurementValue measurement = OdDb::kEnglish);

    // The host services that made this database; null for one made
    // directly.
    OdDbHostAppServices* appServices() const { return m_pAppServices; }
    void setAppServices(OdDbHostAppServices* pServices) { m_pAppServices = pServices; }

    // The value of the variable registered under name, passed through the
    // entry's type mapper (direction 0) when it has one. Throws
    // OdError(eKeyNotFound) naming the variable when no entry has the name
    // (or the kit is stopped); whatever the entry's getter throws passes
    // unchanged.
    OdResBufPtr getSysVar(const OdString& name) const;
    // Writes the variable through its entry: a copy of pValue goes through
    // the type mapper (direction 1) when there is one, then to the setter.
    // Throws OdError(eKeyNotFound) for an unknown name, and
    // OdError(eNotApplicable) naming the variable when the entry has no
    // setter (a read-only variable); the setter's exception passes
    // unchanged.
    void setSysVar(const OdString& name, const OdResBuf* pValue);

    // Header values the kit keeps, by name (upper case, as the header
    // variable list of the kit names them). An unknown name throws
    // OdError(eKeyNotFound). setHeaderValue converts the value to the
    // variable's own kind (an integer kind takes any integer kind, a real
    // any number), throws OdError(eInvalidInput) when it cannot, and tells
    // the reactors (headerSysVarWillChange, headerSysVarChanged) when the
    // value changes.
    OdResBufPtr headerValue(const OdString& name) const;
    void setHeaderValue(const OdString& name, const OdResBuf* pValue);
    bool hasHeaderValue(const OdString& name) const;

    // Typed header values used by callers.
    virtual OdString getMENUNAME() const;
    void setMENUNAME(const OdString& name);
    OdDb::MeasurementValue getMEASUREMENT() const;
    void setMEASUREMENT(OdDb::MeasurementValue measurement);
    bool getGRIDMODE() const;
    void setGRIDMODE(bool bOn);
    bool getSNAPMODE() const;
    void setSNAPMODE(bool bOn);
    short getCVPORT() const;
    void setCVPORT(short number);

    // Layouts. The layout dictionary has an id of its own; each layout is an
    // entry of it, with an id, under its name. The current layout is CTAB.
    OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = true);
    OdDbObjectId findLayoutNamed(const OdString& name) const;     // null when absent
    OdString layoutName(const OdDbObjectId& layoutId) const;       // empty when absent
    OdDbObjectId currentLayoutId() const;
    // Makes the layout current; OdError(eInvalidInput) for an id that is not
    // a layout of this database. Tells the reactors about CTAB.
    void setCurrentLayout(const OdDbObjectId& layoutId);
    // Adds a layout under name and returns its id; OdError(eInvalidInput)
    // for an empty name or one already used (letter case ignored).
    OdDbObjectId addLayout(const OdString& name);

    // A new id of this database (the next handle).
    OdDbObjectId newObjectId();

    // Reactors are told in the order they were added; adding one twice has
    // no effect. Virtual (and const, like every notification list) so that a
    // subclass can keep reactors of its own kind in a list of its own too.
    virtual void addReactor(OdDbDatabaseReactor* pReactor) const;
    virtual void removeReactor(OdDbDatabaseReactor* pReactor) const;

protected:
    // The kit's header-variable notifications, to every reactor in order.
    void fireHeaderSysVarWillChange(const OdString& name) const;
    void fireHeaderSysVarChanged(const OdString& name) const;

private:
    struct Layout
    {
        OdString name;
        OdDbObjectId id;
    };

    OdDbHostAppServices* m_pAppServices = nullptr;
    std::vector<OdResBufPtr> m_header;          // by position in the kit's header list
    OdUInt64 m_nextHandle = 1;
    OdDbObjectId m_layoutDictionaryId;
    std::vector<Layout> m_layouts;
    OdDbObjectId m_currentLayoutId;
    mutable std::vector<OdSmartPtr<OdDbDatabaseReactor>> m_reactors;
};

using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;

// The type mapper of a variable whose stored value is the id of an entry of
// a dictionary (CTAB: the current layout). Direction 0 turns the id in pValue
// into the entry's name (a string), direction 1 a name into the id;
// dictionaryId names the dictionary (its database tells where to look). An
// unknown name throws OdError(eKeyNotFound) unless pDefaultName is given,
// whose entry is then taken.
void map_type_DICT_ITEM_ID(const OdDbObjectId& dictionaryId, OdResBuf* pValue, int direction,
                           const OdChar* pDefaultName);
