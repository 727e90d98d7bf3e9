#include "TqToolTip.h"

#include <QApplication>
#include <QCoreApplication>
#include <QToolTip>

namespace {

std::vector<CTqToolTip::Shown>& ShownList()
{
    static std::vector<CTqToolTip::Shown> s_shown;
    return s_shown;
}

} // namespace

void CTqToolTip::ShowToolTip(int kind, const QPoint& position, const CTqString& text)
{
    ShownList().push_back(Shown{kind, position, text});
    // A real hint needs the widget application; the record is enough without.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(position, QString(text));
}

CTqString CTqToolTip::GetToolTipText(int text)
{
    switch (text) {
    case kExtendedIntersectionText:
        return CTqString(QCoreApplication::translate("CTqToolTip", "Extended Intersection"));
    case kApparentIntersectionText:
        return CTqString(QCoreApplication::translate("CTqToolTip", "Apparent Extended Intersection"));
    default:
        return CTqString();
    }
}

const std::vector<CTqToolTip::Shown>& CTqToolTip::GetShown()
{
    return ShownList();
}

void CTqToolTip::ClearShown()
{
    ShownList().clear();
}
