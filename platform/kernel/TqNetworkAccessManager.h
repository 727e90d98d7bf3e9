#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>

class CTqNetworkReply;
class QNetworkReply;

// The program's one HTTP service as the kernel and the maker's libraries see
// it: GET and POST of one request record, asynchronous (the receiver hears
// of the end) or synchronous (the call returns the finished reply), and the
// proxy in force.
class TQ_EXPORT CTqNetworkAccessManager : public QObject
{
    Q_OBJECT
public:
    // One form field of a POST; the value's bytes go out as they are.
    struct Parameter
    {
        CTqString name;
        QByteArray value;
    };

    // One request.
    struct AccessData
    {
        CTqNetworkReply* pReceiver = nullptr;   // told of progress and the end; not owned
        QNetworkRequest request;                // URL and headers, sent as they are
        QList<Parameter> parameters;            // a POST's form fields, in order
        bool bSynchronous = false;              // get/post return once the reply finished
        bool bNoTimeout = false;                // the reply is never timed out
        bool bGet = true;                       // get sets it, post clears it
        bool bNoAuthPrompt = false;             // a server's challenge is not prompted
        bool bRawBody = false;                  // the parameters are not encoded
        bool bRetryWithSystemProxy = false;     // an asynchronous failure is sent again
        QByteArray body;                        // a POST body replacing the parameters
    };

    explicit CTqNetworkAccessManager(QObject* pParent = nullptr);
    ~CTqNetworkAccessManager() override;

public slots:
    // Null when web access is switched off or there is no network manager.
    virtual QNetworkReply* post(const CTqNetworkAccessManager::AccessData& data) = 0;
    virtual QNetworkReply* get(const CTqNetworkAccessManager::AccessData& data) = 0;
    virtual QNetworkProxy proxy() = 0;
    // Makes proxy the one in force for the service and the application.
    virtual void setProxy(const QNetworkProxy& proxy) = 0;
    // Whether the product's web host answers, through a system proxy if
    // need be.
    virtual bool findProxyServer() = 0;
    // The proxy dialog: 5100 accepted, -5002 cancelled.
    virtual int showDialog() = 0;
};
