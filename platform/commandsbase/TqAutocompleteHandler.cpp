#include "TqAutocompleteHandler.h"

#include "TqAutocompleteContainer.h"

namespace {

std::unique_ptr<CTqAutocompleteHandler> s_pInstance;

} // namespace

CTqAutocompleteHandler* CTqAutocompleteHandler::getInstance()
{
    return s_pInstance.get();
}

void CTqAutocompleteHandler::create()
{
    if (!s_pInstance)
        s_pInstance.reset(new CTqAutocompleteHandler);
}

void CTqAutocompleteHandler::destroy()
{
    s_pInstance.reset();
}

CTqAutocompleteHandler::~CTqAutocompleteHandler() = default;

void CTqAutocompleteHandler::createAutocompleteContainer(QWidget* pWindow)
{
    m_pContainer = std::make_unique<CTqAutocompleteContainer>(pWindow);
}

void CTqAutocompleteHandler::removeAutocompleteContainer(bool bDelete)
{
    if (!m_pContainer)
        return;
    if (bDelete) {
        m_pContainer.reset();
        return;
    }
    m_pContainer->detach();
    m_pContainer->hide();
}

void CTqAutocompleteHandler::pushWidgetInAutocomplete(QWidget* pWindow, QWidget* pLine)
{
    if (!m_pContainer)
        createAutocompleteContainer(pWindow);
    m_pContainer->attach(pLine);
}

void CTqAutocompleteHandler::popWidgetFromAutocomplete()
{
    if (m_pContainer)
        m_pContainer->detach();
}

void CTqAutocompleteHandler::displayList(const QString& text, bool bShow)
{
    if (m_pContainer)
        m_pContainer->displayList(text, bShow);
}

void CTqAutocompleteHandler::hideAutoCompleteContainer()
{
    if (m_pContainer)
        m_pContainer->hide();
}
