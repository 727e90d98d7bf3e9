#pragma once

#include "support/TqDocumentManagerFixture.h"

#include <docwindows/TqDocumentTabBar.h>
#include <docwindows/TqDrawingPreview.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileData.h>
#include <kernel/TqResult.h>

#include <kit/OdResBuf.h>

#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// Real documents in a real document manager, and a drawing tab bar made by
// the test (in a plain holder widget, the strip's stand-in). Every command
// the bar sends is caught and written down as
// "<typed|macro> <target's number>[ H][ W]: <elements>", H and W for the
// hidden-command and ignore-white-space switches, each cancel as "^C"; a
// test may script the result code of each send.
class TqDocumentTabBarFixture : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        CTqDocumentTabBar::SetCommandSender(
            [this](bool bRaw, CTqDocument* pDocument,
                   const CTqSystemServices::CTqExpressionParserData* pData,
                   const OdResBufPtr& pChain) {
                const QString sent = Describe(bRaw, pDocument, pData, pChain);
                m_sent << sent;
                const int result = m_answer ? m_answer(sent) : TqResult::kNone;
                return OdResBuf::newRb(result);
            });
    }

    void TearDown() override
    {
        m_pHolder.reset();
        CTqDocumentTabBar::SetCommandSender({});
        TqDocumentManagerFixture::TearDown();
    }

    static QString Describe(bool bRaw, CTqDocument* pDocument,
                            const CTqSystemServices::CTqExpressionParserData* pData,
                            const OdResBufPtr& pChain)
    {
        using Data = CTqSystemServices::CTqExpressionParserData;
        QString text = QStringLiteral("%1 %2").arg(bRaw ? "typed" : "macro", Tag(pDocument));
        if (pData && pData->Get(Data::kHiddenCommandAllowed))
            text += QStringLiteral(" H");
        if (pData && pData->Get(Data::kIgnoreWhiteSpace))
            text += QStringLiteral(" W");
        QStringList elements;
        for (OdResBufPtr pItem = pChain; !pItem.isNull(); pItem = pItem->next())
            elements << (pItem->restype() == TqResult::kCancel ? QStringLiteral("^C")
                                                                : pItem->getString().toQString());
        return text + QStringLiteral(": ") + elements.join(QLatin1Char(' '));
    }

    // The activation the bar sends for the drawing.
    static QString Activation(const CTqDocument* pDocument, const CTqDocument* pActive)
    {
        return QStringLiteral("typed %1 H: ^C ^C _SETACTIVEDOCUMENT _NU %2")
            .arg(Tag(pActive))
            .arg(pDocument->GetTqNumber());
    }

    // A bar 1200 pixels wide in a holder, shown.
    CTqDocumentTabBar* MakeBar()
    {
        m_pHolder = std::make_unique<QWidget>();
        m_pHolder->resize(1200, 40);
        auto* pBar = new CTqDocumentTabBar(m_pHolder.get());
        // The strip gives the bar the document area's width.
        pBar->resize(1200, pBar->height());
        m_pHolder->show();
        return pBar;
    }

    static CTqFileData* FileData(CTqDocument* pDocument)
    {
        return dynamic_cast<CTqDatabase*>(pDocument->baseDatabase())->GetFileData();
    }
    static void SetPath(CTqDocument* pDocument, const QString& path, bool bReadOnly = false)
    {
        FileData(pDocument)->SetFileName(CTqString(path));
        FileData(pDocument)->SetReadOnly(bReadOnly);
    }
    static void SetModified(CTqDocument* pDocument, short dbmod)
    {
        dynamic_cast<CTqDatabase*>(pDocument->baseDatabase())->setDBMOD(dbmod);
    }
    // A listed drawing at path, not activated.
    CTqDocument* OpenAt(const QString& path, bool bReadOnly = false)
    {
        CTqDocument* pDocument = Open(false);
        SetPath(pDocument, path, bReadOnly);
        return pDocument;
    }

    // A drawing made while the bar lives, told as the manager tells a new
    // or opened drawing: once its drawing is attached.
    CTqDocument* Create(bool bActivate)
    {
        CTqDocument* pDocument = Open(false);
        m_pManager->Fire_DocumentCreated(pDocument);
        if (bActivate)
            m_pManager->SetActiveDocument(pDocument);
        return pDocument;
    }

    static void Send(QWidget* pWidget, QEvent::Type type, QPoint pos,
                     Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, pos, pWidget->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pWidget, &event);
    }

    std::unique_ptr<QWidget> m_pHolder;
    QStringList m_sent;
    // The result code of a send; 5000 when not set.
    std::function<int(const QString& sent)> m_answer;
};
