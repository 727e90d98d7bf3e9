#include "OdDbProxyOf.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbProxyGroups.h"
#include "OdDbResBufDxfFiler.h"
#include "OdError.h"

#include <algorithm>
#include <type_traits>

namespace {

using Group = std::pair<int, std::string>;

// The groups of the common properties an entity models: those files put
// anywhere, and its material and shadow mode.
bool isCommonCode(int code)
{
    return odDxfIsCommonEntityCode(code) || code == 347 || code == 284;
}

// Where the extended data starts (its first 1001); the end when there is none.
std::size_t xdataStart(const std::vector<Group>& groups)
{
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [](const Group& group) { return group.first == 1001; });
    return static_cast<std::size_t>(found - groups.begin());
}

std::size_t markerAt(const std::vector<Group>& groups, std::size_t end, const char* name)
{
    for (std::size_t i = 0; i < end; ++i) {
        if (groups[i].first == 100 && (!name || groups[i].second == name))
            return i;
    }
    return end;
}

// The common groups of an entity's record: those before the first subclass
// marker and under "100 AcDbEntity"; in a record without that marker,
// wherever they stand, as some programs write them after another marker.
std::vector<std::size_t> commonAt(const std::vector<Group>& groups)
{
    const std::size_t end = xdataStart(groups);
    const bool hasEntityMarker = markerAt(groups, end, "AcDbEntity") < end;
    std::vector<std::size_t> at;
    bool inBracket = false;
    bool inOtherSubclass = false;
    for (std::size_t i = 0; i < end; ++i) {
        const auto& [code, text] = groups[i];
        if (code == 102) {
            inBracket = !text.empty() && text[0] == '{';
            continue;
        }
        if (inBracket)
            continue;
        if (code == 100) {
            inOtherSubclass = text != "AcDbEntity";
            continue;
        }
        if (isCommonCode(code) && !(inOtherSubclass && hasEntityMarker))
            at.push_back(i);
    }
    return at;
}

// Groups of a file handed over as a list: names missing from the drawing's
// tables are made, as reading a file makes them.
class FileGroupsFiler final : public OdDbResBufDxfFiler
{
public:
    using OdDbResBufDxfFiler::OdDbResBufDxfFiler;
    OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
};

} // namespace

template <class Base>
void OdDbProxyOf<Base>::setOriginal(const OdString& dxfName, std::vector<Group> groups)
{
    constexpr bool isEntity = std::is_same_v<Base, OdDbEntity>;
    this->assertWriteEnabled();
    m_originalDxfName = dxfName;
    m_groups = std::move(groups);
    // The groups the base reads, in the order it reads them: those before
    // the first marker, the common ones under the entity's marker, then the
    // extended data.
    std::vector<Group> modelled;
    const std::size_t xdataAt = xdataStart(m_groups);
    const std::size_t firstMarker = markerAt(m_groups, xdataAt, nullptr);
    for (std::size_t i = 0; i < firstMarker; ++i) {
        if (!(isEntity && isCommonCode(m_groups[i].first)))
            modelled.push_back(m_groups[i]);
    }
    if constexpr (isEntity) {
        modelled.emplace_back(100, "AcDbEntity");
        std::vector<int> taken;
        for (const std::size_t at : commonAt(m_groups)) {
            if (std::find(taken.begin(), taken.end(), m_groups[at].first) != taken.end())
                continue;
            taken.push_back(m_groups[at].first);
            modelled.push_back(m_groups[at]);
        }
    }
    modelled.insert(modelled.end(), m_groups.begin() + static_cast<std::ptrdiff_t>(xdataAt), m_groups.end());
    try {
        OdDbResBufDxfFiler writer(this->database());
        odDbWriteProxyGroups(&writer, dxfName, modelled);
        const OdResBufPtr pChain = writer.result();
        FileGroupsFiler reader(this->database(), pChain.get());
        Base::dxfInFields(&reader);
        this->readXData(&reader);
    } catch (const OdError&) {
        // The groups are kept whole and written back as read whatever the
        // base could not take from them.
    }
    m_commonAsRead = commonGroups();
    m_xdataAsRead = xdataGroups();
    this->notifyModified();
}

template <class Base>
void OdDbProxyOf<Base>::renameRecord(OdDbRecordRenames::Table table, const OdString& oldName,
                                     const OdString& newName)
{
    if constexpr (std::is_same_v<Base, OdDbEntity>) {
        const std::string dxfName = m_originalDxfName.toUtf8();
        OdDbRecordRenames::renameIn(m_groups, dxfName, table, oldName, newName);
        // What the base writes names the record anew too: the groups are
        // still those it came from.
        OdDbRecordRenames::renameIn(m_commonAsRead, dxfName, table, oldName, newName);
    }
}

template <class Base>
std::vector<typename OdDbProxyOf<Base>::Group> OdDbProxyOf<Base>::commonGroups() const
{
    if constexpr (std::is_same_v<Base, OdDbEntity>) {
        OdDbResBufDxfFiler filer(this->database());
        this->writeCommonGroups(&filer);
        return odDbGroupsAsText(filer.result().get(), this->database());
    } else {
        return {};
    }
}

template <class Base>
std::vector<typename OdDbProxyOf<Base>::Group> OdDbProxyOf<Base>::xdataGroups() const
{
    return odDbGroupsAsText(this->xData().get(), this->database());
}

template <class Base>
std::vector<typename OdDbProxyOf<Base>::Group> OdDbProxyOf<Base>::groupsToWrite() const
{
    if (!this->isModified())
        return m_groups;
    std::vector<Group> groups = m_groups;
    if (const std::vector<Group> common = commonGroups(); common != m_commonAsRead) {
        const std::vector<std::size_t> at = commonAt(groups);
        for (auto it = at.rbegin(); it != at.rend(); ++it)
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(*it));
        const std::size_t end = xdataStart(groups);
        std::size_t insertAt = markerAt(groups, end, "AcDbEntity");
        std::vector<Group> placed;
        if (insertAt < end) {
            ++insertAt;
            if (insertAt < end && groups[insertAt].first == 67)
                ++insertAt;
        } else {
            // Under a marker of their own before the other subclasses; a
            // record without markers (old files) takes them at its end.
            insertAt = markerAt(groups, end, nullptr);
            if (insertAt < end)
                placed.emplace_back(100, "AcDbEntity");
        }
        placed.insert(placed.end(), common.begin(), common.end());
        groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(insertAt), placed.begin(), placed.end());
    }
    if (const std::vector<Group> xdata = xdataGroups(); xdata != m_xdataAsRead) {
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(xdataStart(groups)), groups.end());
        groups.insert(groups.end(), xdata.begin(), xdata.end());
    }
    return groups;
}

template <class Base>
void OdDbProxyOf<Base>::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    // The extended data follows from the base (OdDbObject::dxfOut).
    std::vector<Group> groups = groupsToWrite();
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(xdataStart(groups)), groups.end());
    odDbWriteProxyGroups(pFiler, m_originalDxfName, groups);
}

template <class Base>
void OdDbProxyOf<Base>::dxfInFields(OdDbDxfFiler*)
{
    throw OdError(eNotApplicable, OdString(L"the groups of an unmodelled ") + m_originalDxfName
                                      + L" cannot be read back into it");
}

template <class Base>
void OdDbProxyOf<Base>::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    Base::dwgOutFields(pFiler);
    odDbWriteProxyFiling(pFiler, m_originalDxfName, m_groups);
    odDbWriteProxyFiling(pFiler, OdString(), m_commonAsRead);
    odDbWriteProxyFiling(pFiler, OdString(), m_xdataAsRead);
}

template <class Base>
void OdDbProxyOf<Base>::dwgInFields(OdDbDwgFiler* pFiler)
{
    Base::dwgInFields(pFiler);
    odDbReadProxyFiling(pFiler, m_originalDxfName, m_groups);
    OdString unused;
    odDbReadProxyFiling(pFiler, unused, m_commonAsRead);
    odDbReadProxyFiling(pFiler, unused, m_xdataAsRead);
}

template class OdDbProxyOf<OdDbObject>;
template class OdDbProxyOf<OdDbEntity>;
