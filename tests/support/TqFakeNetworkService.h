#pragma once

#include <kernel/TqMainFrame.h>
#include <kernel/TqNetworkAccessManager.h>
#include <kernel/TqNetworkReply.h>
#include <kernel/TqStatusBar.h>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStringList>

#include <vector>

// The program's HTTP service as far as an asynchronous GET goes: the request
// goes out as it is through a plain Qt manager (no proxy, redirects not
// followed), and the receiver hears of the end once the reply finished. With
// web access switched off nothing is sent and the answer is null. Every
// request record handed to get is kept. A reply that never ends times out
// after a few seconds, so that a faulty test fails instead of hanging.
class CTqFakeNetworkService : public CTqNetworkAccessManager
{
public:
    CTqFakeNetworkService()
    {
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        m_manager.setTransferTimeout(5000);
    }

    QNetworkReply* get(const CTqNetworkAccessManager::AccessData& data) override
    {
        m_sent.push_back(data);
        if (!m_bWebAccess)
            return nullptr;
        QNetworkReply* pReply = m_manager.get(data.request);
        CTqNetworkReply* pReceiver = data.pReceiver;
        QObject::connect(pReply, &QNetworkReply::finished, pReply, [pReply, pReceiver] {
            if (pReceiver)
                pReceiver->finishedRequest(pReply);
            pReply->deleteLater();
        });
        return pReply;
    }
    QNetworkReply* post(const CTqNetworkAccessManager::AccessData&) override { return nullptr; }
    QNetworkProxy proxy() override { return QNetworkProxy(QNetworkProxy::NoProxy); }
    void setProxy(const QNetworkProxy&) override {}
    bool findProxyServer() override { return false; }
    int showDialog() override { return -5002; }

    bool m_bWebAccess = true;
    std::vector<CTqNetworkAccessManager::AccessData> m_sent;
    QNetworkAccessManager m_manager;
};

// A status bar that writes down its progress display: "start <text>",
// "meter <percent>", "stop".
class CTqProgressRecordingStatusBar : public CTqStatusBar
{
public:
    CTqString GetText(bool) const override { return CTqString(); }
    void SetText(const CTqString&, bool) override {}
    QWidget* GetQWidget() override { return nullptr; }
    void StartProgressor(const CTqString& text) override
    {
        m_calls << QStringLiteral("start ") + text.toQString();
    }
    void MeterProgress(double percent) override
    {
        m_calls << QStringLiteral("meter %1").arg(percent);
    }
    void StopProgressor() override { m_calls << QStringLiteral("stop"); }
    void OnORTHOButton(bool) override {}

    QStringList m_calls;
};

// A main frame that has only that status bar.
class CTqProgressRecordingMainFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return &m_statusBar; }
    QWidget* GetQWidget() override { return nullptr; }

    CTqProgressRecordingStatusBar m_statusBar;
};
