// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScreenTesting.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

TScriptedDialogs::TScriptedDialogs() { SetDialogs(this); }
TScriptedDialogs::~TScriptedDialogs() { SetDialogs(nullptr); }

bool TScriptedDialogs::Confirm(const QString& question) {
    Questions.push_back(question);
    if (answers_.empty()) {
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void TScriptedDialogs::Message(const QString& text) { Messages.push_back(text); }

TRecordingShell::TRecordingShell() { SetShell(this); }
TRecordingShell::~TRecordingShell() { SetShell(nullptr); }

TScreenFixture::TScreenFixture() : screens_(std::make_unique<ScreenSet>(BuildScreen)) {}

TScreenFixture::~TScreenFixture() {
    screens_.reset();
    QApplication::processEvents();
}

QStringList TScreenFixture::VisibleScreens() const {
    QStringList visible;
    for (std::string_view name : ScreenSet::Names) {
        if (screens_->Screen(name).Visible()) {
            visible.push_back(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        }
    }
    return visible;
}

QAction* MenuItem(QWidget* window, const char* name) { return Child<QAction>(window, name); }

void TypeKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Press, target, static_cast<Qt::Key>(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, static_cast<Qt::Key>(key), text, modifiers);
}

void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isLetter() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        TypeKey(target, key, QString(c));
    }
}

TShowWatcher::TShowWatcher(QWidget* target, const QWidget* leaving) : target_(target), leaving_(leaving) {
    target->installEventFilter(this);
}

TShowWatcher::~TShowWatcher() {
    target_->removeEventFilter(this);
}

bool TShowWatcher::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && !LeavingVisibleAtShow) {
        LeavingVisibleAtShow = leaving_->isVisible();
    }
    return false;
}
