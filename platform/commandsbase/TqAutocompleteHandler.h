#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqAutocompleteContainer;
class QString;
class QWidget;

// The program's one autocomplete service: it holds the container of the
// pop-up list (at most one, for the window whose command line has the
// input) and forwards the lines' requests to it. Made by create, gone
// after destroy; getInstance is null outside those.
class TQ_EXPORT CTqAutocompleteHandler
{
public:
    static CTqAutocompleteHandler* getInstance();
    // Makes the instance when there is none.
    static void create();
    static void destroy();

    ~CTqAutocompleteHandler();

    // Null when there is none.
    CTqAutocompleteContainer* getAutocompleteContainer() const { return m_pContainer.get(); }
    // Replaces any container by one made for pWindow.
    void createAutocompleteContainer(QWidget* pWindow);
    // Without bDelete the container stays but loses its line and hides.
    void removeAutocompleteContainer(bool bDelete);
    // Attaches pLine to the container, making one for pWindow when there
    // is none.
    void pushWidgetInAutocomplete(QWidget* pWindow, QWidget* pLine);
    void popWidgetFromAutocomplete();
    // Nothing without a container.
    void displayList(const QString& text, bool bShow);
    void hideAutoCompleteContainer();

private:
    CTqAutocompleteHandler() = default;

    std::unique_ptr<CTqAutocompleteContainer> m_pContainer;
};
