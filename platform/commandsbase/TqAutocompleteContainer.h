#pragma once

#include <kit/TqExport.h>

#include <QPointer>
#include <QString>

class QListWidget;
class QWidget;

// The pop-up list of command names under a command line, made for one
// window. A line is attached to it at a time; the list's signals reach
// that line's autocomplete slots while the connection stands. The list
// widget is a child of the owner window, so it goes with that window.
class TQ_EXPORT CTqAutocompleteContainer
{
public:
    explicit CTqAutocompleteContainer(QWidget* pWindow);
    ~CTqAutocompleteContainer();

    CTqAutocompleteContainer(const CTqAutocompleteContainer&) = delete;
    CTqAutocompleteContainer& operator=(const CTqAutocompleteContainer&) = delete;

    // The window the container was made for; null once it is gone.
    QWidget* owner() const;
    // The line the list serves; null when none is attached.
    QWidget* attachedLine() const;
    // True while no line is connected: never attached, detached, or told
    // that the list was removed. A line re-attaches itself on its next
    // text change.
    bool isConnectionRemoved() const;
    QListWidget* listWidget() const;
    bool isListVisible() const;
    // The word the list was last filled for.
    QString searchText() const { return m_searchText; }

    // Set while the user picks an entry with the mouse: the line then only
    // activates its window instead of taking the entry.
    bool& mouseSelectionFlag() { return m_bMouseSelection; }
    // Set when the line should take the selected entry even without the
    // automatic-correction preference.
    bool& completionFlag() { return m_bCompletion; }

    // Connects pLine's autocomplete slots to the list (a line without them
    // gets no connection), after detaching the line attached before.
    void attach(QWidget* pLine);
    void detach();
    // The line ended its input (Escape, Enter, a blank): the list is
    // hidden and the line disconnected until it attaches again.
    void removedAutoCompleteListNotification();

    // Fills the list with the registered command names that begin with the
    // first word of text (case-insensitive) and shows it below the
    // attached line when bShow and there is any; hides it otherwise.
    void displayList(const QString& text, bool bShow);
    void hide();

private:
    void connectLine();
    void disconnectLine();
    void placeBelowLine();

    QPointer<QWidget> m_pOwner;
    QPointer<QWidget> m_pLine;
    QPointer<QListWidget> m_pList;
    bool m_bConnected = false;
    QString m_searchText;
    bool m_bMouseSelection = false;
    bool m_bCompletion = false;
};
