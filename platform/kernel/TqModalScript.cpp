#include "TqModalScript.h"

#include <cstdio>

const char* CTqModalScript::KindName(Kind kind)
{
    switch (kind) {
    case Kind::MessageBox:
        return "message box";
    case Kind::Dialog:
        return "dialog";
    case Kind::FileDialog:
        return "file dialog";
    case Kind::InputWait:
        return "input request";
    }
    return "box";
}

CTqModalScript& CTqModalScript::Instance()
{
    static CTqModalScript s_script;
    return s_script;
}

void CTqModalScript::SetScripted(bool bScripted)
{
    m_bScripted = bScripted;
}

void CTqModalScript::Queue(CTqAnswer answer)
{
    m_pending.push_back(std::move(answer));
}

void CTqModalScript::QueueButton(QMessageBox::StandardButton button, const QString& titleContains,
                                 const QString& textContains)
{
    CTqAnswer answer;
    answer.kind = Kind::MessageBox;
    answer.result = button;
    answer.titleContains = titleContains;
    answer.textContains = textContains;
    Queue(std::move(answer));
}

void CTqModalScript::QueueDialog(int result, std::function<void(CTqDialog&)> fill,
                                 const QString& titleContains, const QString& textContains)
{
    CTqAnswer answer;
    answer.kind = Kind::Dialog;
    answer.result = result;
    answer.fill = std::move(fill);
    answer.titleContains = titleContains;
    answer.textContains = textContains;
    Queue(std::move(answer));
}

void CTqModalScript::QueueFileDialog(int status, const QStringList& fileNames,
                                     const QString& titleContains, const QString& textContains)
{
    CTqAnswer answer;
    answer.kind = Kind::FileDialog;
    answer.result = status;
    answer.fileNames = fileNames;
    answer.titleContains = titleContains;
    answer.textContains = textContains;
    Queue(std::move(answer));
}

std::vector<CTqModalScript::CTqAnswer> CTqModalScript::TakePending()
{
    std::vector<CTqAnswer> pending(std::make_move_iterator(m_pending.begin()),
                                   std::make_move_iterator(m_pending.end()));
    m_pending.clear();
    return pending;
}

void CTqModalScript::Clear()
{
    m_pending.clear();
    m_shown.clear();
}

CTqModalScript::UnexpectedHandler CTqModalScript::SetUnexpectedHandler(UnexpectedHandler handler)
{
    std::swap(m_unexpectedHandler, handler);
    return handler;
}

CTqModalScript::InputWaitHandler CTqModalScript::SetInputWaitHandler(InputWaitHandler handler)
{
    std::swap(m_inputWaitHandler, handler);
    return handler;
}

bool CTqModalScript::AnswerInputWait(CTqDocument* pDocument, const QString& prompt)
{
    if (!m_bScripted)
        return true;
    CTqBox box;
    box.kind = Kind::InputWait;
    box.text = prompt;
    m_shown.push_back(box);
    if (m_inputWaitHandler && m_inputWaitHandler(pDocument, prompt))
        return true;
    Report(box, QStringLiteral("no input was queued for it"));
    return false;
}

std::optional<CTqModalScript::CTqAnswer> CTqModalScript::Next(const CTqBox& box)
{
    m_shown.push_back(box);
    if (m_pending.empty()) {
        Report(box, QStringLiteral("no answer was queued for it"));
        return std::nullopt;
    }
    // A mismatched answer is used up all the same: the run has gone off its
    // script, and the later answers are more likely to fit the later boxes.
    CTqAnswer answer = std::move(m_pending.front());
    m_pending.pop_front();
    if (answer.kind != box.kind) {
        Report(box, QStringLiteral("the next answer was meant for a %1")
                        .arg(QLatin1String(KindName(answer.kind))));
        return std::nullopt;
    }
    if (!box.title.contains(answer.titleContains)) {
        Report(box, QStringLiteral("the next answer expected a title containing \"%1\"")
                        .arg(answer.titleContains));
        return std::nullopt;
    }
    if (!box.text.contains(answer.textContains)) {
        Report(box, QStringLiteral("the next answer expected a text containing \"%1\"")
                        .arg(answer.textContains));
        return std::nullopt;
    }
    return answer;
}

void CTqModalScript::Report(const CTqBox& box, const QString& problem) const
{
    if (m_unexpectedHandler) {
        m_unexpectedHandler(box, problem);
        return;
    }
    std::fprintf(stderr, "Unanswered %s \"%s\": %s (%s)\n", KindName(box.kind),
                 box.title.toLocal8Bit().constData(), box.text.toLocal8Bit().constData(),
                 problem.toLocal8Bit().constData());
}
