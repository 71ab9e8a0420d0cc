#pragma once
// The main window with a demo board, for the parameter files: Save and Load run as their
// buttons do, with the file dialogs answered by paths in the test's own (current) folder.
#include "pages_fixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <initializer_list>
#include <vector>

namespace orvex::test {

using Answer = app::Prompts::Answer;

class FilesFixture : public PagesFixture {
protected:
    static constexpr int kKestrel32 = 6;
    static constexpr int kFalconet = 2;

    void select(int kind) { kind == kKestrel32 ? selectKestrel32() : selectFalconet(); }
    void showPage(int page)
    {
        form->PageControl1->setCurrentIndex(page);
        settle();
    }
    /// Gets every data set of the board: its image and, on a Falconet, both button blocks.
    void getAll()
    {
        for (const int page : {0, 1, 2}) {
            showPage(page);
            get();
        }
        showPage(0);
    }

    /// Save on the active tab; the dialogs are answered with `paths` in turn (then cancelled),
    /// the overwrite questions with `answers`.
    void save(std::initializer_list<QString> paths, std::initializer_list<Answer> answers = {})
    {
        for (const QString& path : paths) prompts.queueFileName(path);
        for (const Answer answer : answers) prompts.queueAnswer(answer);
        run([this] { form->btnSaveParamClick(); });
        prompts.fileAnswers.clear();
    }
    void save(const QString& path, std::initializer_list<Answer> answers = {}) { save({path}, answers); }
    void load(const QString& path)
    {
        prompts.queueFileName(path);
        run([this] { form->btnLoadParamClick(); });
        prompts.fileAnswers.clear();
    }

    /// `name` in the test's folder.
    static QString inFolder(const QString& name) { return QDir::current().absoluteFilePath(name); }
    /// The names in `folder` (the test's folder by default), sorted, as "a, b".
    static std::string folderEntries(const QString& folder = ".")
    {
        return QDir(folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)
            .join(", ")
            .toStdString();
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }
    static QByteArray bytes(std::span<const std::uint8_t> data)
    {
        return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    }
    QByteArray image() const { return bytes({form->ImagePtr, form->ImageSize}); }

    /// The messages shown, as "title: text".
    QStringList shownMessages() const
    {
        QStringList out;
        for (const auto& m : prompts.messages) out << m.title + ": " + m.text;
        return out;
    }
};

} // namespace orvex::test
