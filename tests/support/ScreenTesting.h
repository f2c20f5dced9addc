// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen tests share: the whole set of screens built as the program builds
// them, boxes answered from a script, a shell that records help requests, and
// ways to find a control by its layout name and to press keys on it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/Screens.h"
#include "core/HelpRequest.h"
#include "core/ScreenSet.h"
#include "toolkit/DialogsAndShell.h"

class QAction;
class QEvent;
class QWidget;

// Answers the boxes from a queue of answers (true = Yes) and records every box shown.
class TScriptedDialogs : public TDialogs {
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;

    void AnswerNext(bool yes) { answers_.push_back(yes); }
    bool Confirm(const QString& question) override;
    void Message(const QString& text) override;

    QStringList Questions;  // confirmation boxes, in order
    QStringList Messages;   // message boxes, in order

private:
    std::deque<bool> answers_;  // when empty, a confirmation is answered No
};

class TRecordingShell : public TShell {
public:
    TRecordingShell();
    ~TRecordingShell() override;
    void Execute(const THelpRequest& request) override { Requests.push_back(request); }
    std::vector<THelpRequest> Requests;
};

// The fifteen real screens, built in order as at start-up, with the boxes and the
// shell replaced for the test. Destroyed at the end of each test.
class TScreenFixture {
public:
    TScreenFixture();
    ~TScreenFixture();

    ScreenSet& Screens() { return *screens_; }
    template <class TFormClass>
    TFormClass& Form(std::string_view name) {
        return ScreenAs<TFormClass>(*screens_, name);
    }

    // The names of the visible screens, in build order.
    QStringList VisibleScreens() const;

    TScriptedDialogs Boxes;
    TRecordingShell Desktop;

private:
    std::unique_ptr<ScreenSet> screens_;
};

// Records, when its window is shown, whether the screen being left was still visible.
class TShowWatcher : public QObject {
public:
    TShowWatcher(QWidget* target, const QWidget* leaving);
    ~TShowWatcher() override;
    std::optional<bool> LeavingVisibleAtShow;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    QWidget* target_;
    const QWidget* leaving_;
};

// The child of that object name; fails the test (throws) when there is none.
template <class T>
T* Child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no child named ") + name);
    }
    return found;
}

// A menu item of a window by its object name.
QAction* MenuItem(QWidget* window, const char* name);

// Sends one key with its text, as typing would; works for Cyrillic too.
void TypeKey(QWidget* target, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(QWidget* target, const QString& text);
