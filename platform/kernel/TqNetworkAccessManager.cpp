#include "TqNetworkAccessManager.h"

#include "TqNetworkReply.h"

CTqNetworkAccessManager::CTqNetworkAccessManager(QObject* pParent) : QObject(pParent) {}

CTqNetworkAccessManager::~CTqNetworkAccessManager() = default;

CTqNetworkReply::~CTqNetworkReply() = default;
