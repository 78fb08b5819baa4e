#pragma once

#include "window/versifex.h"
#include "wordlists.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// The real main window in a temporary working directory that holds the test's word lists.
// The user's and the system's list folders are empty temporary folders, so that no list
// installed on the machine is found. What the program remembers between runs goes to an empty
// temporary folder too, so that each window starts with the options off. Keys and mouse events
// go through the window, so that they reach the control a real event would reach.
class WindowFixture {
public:
    WindowFixture() : previousDir_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolders_.filePath(QStringLiteral("home"))));
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(dataFolders_.filePath(QStringLiteral("system"))));
        window_ = new Versifex;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    ~WindowFixture() {
        delete window_.data();
        QDir::setCurrent(previousDir_);
    }

    Versifex* window() const { return window_; }
    QLineEdit* inword() const { return child<QLineEdit>("inword"); }
    QLineEdit* number() const { return child<QLineEdit>("number"); }
    QComboBox* language() const { return child<QComboBox>("language"); }
    QPlainTextEdit* outword() const { return child<QPlainTextEdit>("outword"); }
    QLabel* inpage() const { return child<QLabel>("inpage"); }
    QLabel* page() const { return child<QLabel>("page"); }
    QWidget* area(const char* name) const { return child<QWidget>(name); }
    template <typename T> T* child(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    // A word list in the working directory, in Windows-1252.
    void writeList(const QString& name, const QString& text) const {
        QStringEncoder encoder("windows-1252");
        writeBytes(name, encoder.encode(text));
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A list of `hits` lines that end in "ar" ("w0ar", "w1ar", ...), then `misses` lines that
    // do not.
    void writeHits(const QString& name, int hits, int misses = 0) const {
        writeBytes(name, hitList(hits, misses));
    }

    // The three inputs, set as a user leaves them; then the focus goes to box.
    void fill(const QString& word, const QString& ending, const QString& lang) const {
        inword()->setText(word);
        number()->setText(ending);
        language()->setEditText(lang);
    }
    void focus(QWidget* box) const {
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    void enterIn(QWidget* box) const {
        focus(box);
        key(Qt::Key_Return);
    }

    // Press and release on a click area, at positions in pixels relative to the area.
    QPoint inWindow(QWidget* area, QPoint at) const { return area->mapTo(window_, at); }
    void press(QWidget* area, QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mousePress(window_->windowHandle(), button, {}, inWindow(area, at));
    }
    void release(QWidget* area, QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseRelease(window_->windowHandle(), button, {}, inWindow(area, at));
    }
    void click(QWidget* area, QPoint at = {5, 5}) const {
        press(area, at);
        release(area, at);
    }

    bool showing(Versifex::Holder h) const { return window_->background() == &window_->holder(h); }

    // Closes every modal message box that opens from now on, with a click on its OK button or
    // with an Enter press (whose release then goes wherever the focus is), and tells how many
    // opened and what the last one said.
    enum class CloseWith { Click, EnterPress };
    struct SeenBoxes {
        int count = 0;
        QString title;
        QString text;
    };
    std::shared_ptr<SeenBoxes> closeMessageBoxes(CloseWith how = CloseWith::Click) const {
        auto seen = std::make_shared<SeenBoxes>();
        auto* poll = new QTimer(window_);
        QObject::connect(poll, &QTimer::timeout, [seen, how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++seen->count;
            seen->title = box->windowTitle();
            seen->text = box->text();
            if (how == CloseWith::Click)
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            else
                QTest::keyPress(box->windowHandle(), Qt::Key_Return);
        });
        poll->start(10);
        return seen;
    }

    // A search with that many hits: "mar", ending 2, English over a list of writeHits, started
    // with Enter in the word box; paged from 1001 hits. Message boxes are closed with OK.
    std::shared_ptr<SeenBoxes> searchWithHits(int hits, int misses = 0) const {
        writeHits(QStringLiteral("diceng.lexik"), hits, misses);
        fill(QStringLiteral("mar"), QStringLiteral("2"), QStringLiteral("English"));
        auto boxes = closeMessageBoxes();
        enterIn(inword());
        return boxes;
    }

    // A menu item, found by its name, chosen.
    void triggerAction(const char* name) const {
        auto* action = child<QAction>(name);
        QVERIFY2(action, name);
        action->trigger();
    }

private:
    QTemporaryDir dir_;
    QTemporaryDir dataFolders_;
    QTemporaryDir settings_;
    QString previousDir_;
    QPointer<Versifex> window_;
};

// The base of the window test classes: init() builds a fresh window for each test function
// (and each data row), cleanup() takes it down.
class WindowTest : public QObject {
    Q_OBJECT
protected slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

protected:
    std::unique_ptr<WindowFixture> f;
};
