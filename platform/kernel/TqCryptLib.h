#pragma once

#include <kit/TqExport.h>

#include <QByteArray>
#include <QString>

// The kernel's crypto service: checks a signed container against a public
// certificate and hands out what was signed, and deciphers a payload with a
// password. This build has no crypto library behind it (Qt offers hashes and
// message authentication codes, but neither public-key signatures nor
// ciphers), so both operations refuse and say why; pretending to verify would
// let an unchecked file through. Callers that can live without the service
// see a plain failure; tests put in a service of their own.
class TQ_EXPORT CTqCryptLib
{
public:
    CTqCryptLib() = default;
    virtual ~CTqCryptLib();

    CTqCryptLib(const CTqCryptLib&) = delete;
    CTqCryptLib& operator=(const CTqCryptLib&) = delete;

    // Checks the signature of signedData with the public key of certificate
    // (DER-encoded). On success payload holds the signed content; on failure
    // payload is left as it was and *pError (when given) says why.
    virtual bool VerifySignedData(const QByteArray& signedData, const QByteArray& certificate,
                                  QByteArray& payload, QString* pError);

    // Deciphers cipherText with password. On success plainText holds the
    // result; on failure plainText is left as it was and *pError says why.
    virtual bool Decrypt(const QByteArray& cipherText, const QByteArray& password,
                         QByteArray& plainText, QString* pError);
};

// The service in use: the one SetCTqCryptLib registered, else the built-in
// one that refuses. Never null.
TQ_EXPORT CTqCryptLib* GetCTqCryptLib();
// Registers a service (not owned; it must outlive its registration);
// nullptr goes back to the built-in one.
TQ_EXPORT void SetCTqCryptLib(CTqCryptLib* pCryptLib);
