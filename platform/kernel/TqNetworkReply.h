#pragma once

#include <kit/TqExport.h>

#include <QtGlobal>

class QNetworkReply;

// Told of a request sent through the program's HTTP service: the progress of
// a synchronous download and the end of every request. The reply stays the
// service's; the receiver may read it but need not delete it.
class TQ_EXPORT CTqNetworkReply
{
public:
    virtual ~CTqNetworkReply();

    virtual void finishedRequest(QNetworkReply* pReply) = 0;
    virtual void downloadProgress(qint64 iBytesReceived, qint64 iTotalBytes) = 0;
};
