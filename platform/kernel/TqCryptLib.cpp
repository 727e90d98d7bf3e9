#include "TqCryptLib.h"

namespace {

CTqCryptLib* s_pRegistered = nullptr;

bool Refuse(const QString& what, QString* pError)
{
    if (pError)
        *pError = QStringLiteral("Cannot %1: no crypto library is available in this build.")
                      .arg(what);
    return false;
}

} // namespace

CTqCryptLib::~CTqCryptLib() = default;

bool CTqCryptLib::VerifySignedData(const QByteArray& /*signedData*/,
                                   const QByteArray& /*certificate*/, QByteArray& /*payload*/,
                                   QString* pError)
{
    return Refuse(QStringLiteral("verify the signature of signed data"), pError);
}

bool CTqCryptLib::Decrypt(const QByteArray& /*cipherText*/, const QByteArray& /*password*/,
                          QByteArray& /*plainText*/, QString* pError)
{
    return Refuse(QStringLiteral("decrypt data"), pError);
}

CTqCryptLib* GetCTqCryptLib()
{
    if (s_pRegistered)
        return s_pRegistered;
    static CTqCryptLib s_builtIn;
    return &s_builtIn;
}

void SetCTqCryptLib(CTqCryptLib* pCryptLib)
{
    s_pRegistered = pCryptLib;
}
