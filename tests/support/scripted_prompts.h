#pragma once
// Prompts for tests: records every message box, question and exception display the user would
// have seen, answers questions from a queue (an empty queue answers Cancel) and file dialogs
// from another (an empty queue answers "cancelled").
#include "app/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace orvex::test {

class ScriptedPrompts final : public app::Prompts {
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
    };
    enum class DialogKind { Open, Save };
    struct Dialog {
        DialogKind kind;
        app::FileDialog shown; ///< the dialog's settings as it opened
    };

    void messageBox(const QString& text, const QString& title, Icon icon) override
    {
        messages.push_back({text, title, icon});
        if (onMessage)
            onMessage(messages.back());
    }
    Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) override
    {
        questions.push_back({text, title, icon});
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showException(const QString& message) override { exceptions.push_back(message); }
    bool executeOpen(app::FileDialog& dialog) override { return answer(DialogKind::Open, dialog); }
    bool executeSave(app::FileDialog& dialog) override { return answer(DialogKind::Save, dialog); }

    /// The next file dialog returns `path` (an empty path: the user cancels).
    void queueFileName(const QString& path) { fileAnswers.push_back(path); }
    /// The next question is answered `answer`.
    void queueAnswer(Answer answer) { answers.push_back(answer); }

    /// The texts of the message boxes shown so far, in order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message& message : messages)
            texts << message.text;
        return texts;
    }

    void clear()
    {
        messages.clear();
        questions.clear();
        exceptions.clear();
        dialogs.clear();
    }

    std::vector<Message> messages;    ///< every message box, in order
    std::vector<Message> questions;   ///< every Yes/No/Cancel question, in order
    QStringList exceptions;           ///< every exception display's message, in order
    std::vector<Dialog> dialogs;      ///< every file dialog shown, in order
    std::deque<QString> fileAnswers;  ///< answers of the next file dialogs
    std::deque<Answer> answers;       ///< answers of the next questions
    /// Called while a message box is "open" (the box is modal: code after it waits).
    std::function<void(const Message&)> onMessage;

private:
    bool answer(DialogKind kind, app::FileDialog& dialog)
    {
        dialogs.push_back({kind, dialog});
        if (fileAnswers.empty())
            return false;
        const QString path = fileAnswers.front();
        fileAnswers.pop_front();
        if (path.isEmpty())
            return false;
        dialog.fileName = path;
        return true;
    }
};

} // namespace orvex::test
