#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTqLispValue;
class CTqLispEvaluator;
class CTqLispFile;
struct TqLispBuiltin;

// nil is the empty pointer, as in the dialect where nil is both the empty
// list and false.
using CTqLispValuePtr = std::shared_ptr<CTqLispValue>;
using CTqLispArgs = std::vector<CTqLispValuePtr>;

// One value of the LISP engine: a number, a string, a symbol, a cons cell, a
// function or a file descriptor. Symbols are interned per engine and carry their own value, so
// two engines never see each other's symbols.
class CTqLispValue
{
public:
    enum class Kind : std::uint8_t
    {
        Integer,
        Real,
        String,
        Symbol,
        Cons,
        Builtin,    // a function of the built-in table
        Function,   // defun or lambda: car the parameter list, cdr the body
        File,       // what open answers; the file closes when the last one goes
    };

    explicit CTqLispValue(Kind kind) : m_kind(kind) {}
    // Releases long lists and deep nests without recursing once per cell,
    // which would overflow the stack on a list of a million items.
    ~CTqLispValue();
    CTqLispValue(const CTqLispValue&) = delete;
    CTqLispValue& operator=(const CTqLispValue&) = delete;

    static CTqLispValuePtr Integer(std::int32_t value);
    static CTqLispValuePtr Real(double value);
    static CTqLispValuePtr String(std::wstring text);
    static CTqLispValuePtr Cons(CTqLispValuePtr pCar, CTqLispValuePtr pCdr);
    static CTqLispValuePtr Function(CTqLispValuePtr pParameters, CTqLispValuePtr pBody);
    static CTqLispValuePtr File(std::shared_ptr<CTqLispFile> pFile);
    // A proper list of the items.
    static CTqLispValuePtr List(const CTqLispArgs& items);

    Kind m_kind;
    std::uint8_t m_nSpecialForm = 0;            // Symbol only: 1 + its special form's row, 0 none
    std::int32_t m_nInteger = 0;
    double m_dReal = 0.0;
    std::wstring m_text;                        // a string's text, a symbol's name
    CTqLispValuePtr m_pCar;
    CTqLispValuePtr m_pCdr;
    CTqLispValuePtr m_pValue;                   // a symbol's value
    const TqLispBuiltin* m_pBuiltin = nullptr;  // Builtin only
    std::shared_ptr<CTqLispFile> m_pFile;       // File only; the engine watches it weakly

    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsCons() const { return m_kind == Kind::Cons; }
    bool IsFunction() const { return m_kind == Kind::Builtin || m_kind == Kind::Function; }
    double Number() const { return m_kind == Kind::Integer ? m_nInteger : m_dReal; }
};

inline bool TqLispIsCons(const CTqLispValuePtr& pValue)
{
    return pValue && pValue->IsCons();
}

inline bool TqLispIsNumber(const CTqLispValuePtr& pValue)
{
    return pValue && pValue->IsNumber();
}

inline bool TqLispIsKind(const CTqLispValuePtr& pValue, CTqLispValue::Kind kind)
{
    return pValue && pValue->m_kind == kind;
}
