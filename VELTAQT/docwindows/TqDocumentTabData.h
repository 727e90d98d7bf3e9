#pragma once

#include <QMetaType>

// What a drawing tab carries as its tab data: the number of the drawing it
// shows (CTqDocument::GetTqNumber), -1 while none is set.
class CTqDocumentTabData
{
public:
    CTqDocumentTabData() = default;
    explicit CTqDocumentTabData(int documentNumber) : m_nDocumentNumber(documentNumber) {}

    int GetDocumentNumber() const { return m_nDocumentNumber; }

private:
    int m_nDocumentNumber = -1;
};

Q_DECLARE_METATYPE(CTqDocumentTabData)
