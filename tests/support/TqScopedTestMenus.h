#pragma once

#include <QStringList>

#include <memory>

class CTqUIImpl;
class CTqUIMenuItem;

// The program's customisation for the scope of a test, with two groups:
// FIRST holds the menu "Snaps" under the alias POP0, SECOND the menu "Other"
// under POP0 and POP9. While it lives it is the customisation menu macros
// reach; it reads back which menu a menu section is bound to.
class TqScopedTestMenus
{
public:
    TqScopedTestMenus();
    ~TqScopedTestMenus();
    TqScopedTestMenus(const TqScopedTestMenus&) = delete;
    TqScopedTestMenus& operator=(const TqScopedTestMenus&) = delete;

    CTqUIMenuItem* Snaps() const { return m_pSnaps; }
    CTqUIMenuItem* Other() const { return m_pOther; }
    // The menu bound to the menu section (0 for $P0); null when none is.
    CTqUIMenuItem* MenuSectionItem(int section) const;

    // The names of the menus popped up since the last clear, program-wide.
    static QStringList PoppedUp();
    static void ClearPoppedUp();

private:
    std::unique_ptr<CTqUIImpl> m_pUI;
    CTqUIMenuItem* m_pSnaps = nullptr;
    CTqUIMenuItem* m_pOther = nullptr;
};
