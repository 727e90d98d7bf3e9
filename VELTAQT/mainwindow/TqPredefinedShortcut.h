#pragma once

#include <kit/TqExport.h>

#include <QShortcut>

class QWidget;

// One of the function keys F1 to F12 with its fixed meaning, bound to one
// widget: help, the text window, the drafting toggles, the isometric plane
// and dynamic input, run on the active drawing. A customised shortcut of
// the same key on the widget takes precedence: the fixed one is made only
// where the widget has no shortcut object of the key's name.
class TQ_EXPORT CTqPredefinedShortcut : public QShortcut
{
    Q_OBJECT
public:
    // A Qt key code: Qt::Key_F1 to Qt::Key_F12.
    using _KeySequence = int;

    // The shortcut of QKeySequence(key) on pParent with the given members
    // (null: none) and context; its object name is the key's portable text.
    CTqPredefinedShortcut(_KeySequence key, QWidget* pParent, const char* member = nullptr,
                          const char* ambiguousMember = nullptr,
                          Qt::ShortcutContext context = Qt::WindowShortcut);

    _KeySequence GetKey() const { return m_key; }

    // The object name of a key's shortcut ("F1" ...).
    static QString NameOf(_KeySequence key);
    // The twelve fixed shortcuts on pWidget, except where it already holds
    // a shortcut object of the key's name.
    static void CreateAll(QWidget* pWidget);

public slots:
    void OnPredefinedShortcut();

private:
    _KeySequence m_key;
};
