// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radio buttons that answer one question, made one group for a screen reader
// without moving them: to it they stand inside a group named by the question, in
// the place of the first of them among their parent's controls. So a screen reader
// says the question as the focus comes into the options, names it when asked
// where the focus is, and moves from option to option within it. On screen nothing
// changes: the buttons keep their parent, places and drawing order.

#include <QObject>
#include <QString>
#include <vector>

class QAccessibleInterface;
class QRadioButton;
class QWidget;

class TOptionsGroup : public QObject {
    Q_OBJECT
public:
    // The options all have one parent; the group lives as long as `owner`.
    TOptionsGroup(QObject* owner, std::vector<QRadioButton*> options);

    // The question, as a screen reader names the group.
    void SetName(const QString& name);
    const QString& Name() const { return name_; }

    const std::vector<QRadioButton*>& Options() const { return options_; }
    QWidget* Parent() const;

private:
    std::vector<QRadioButton*> options_;
    QString name_;
};

// The group an option stands in for a screen reader, or null.
TOptionsGroup* OptionsGroupOf(const QWidget* option);

// The interface of a group, or of the widget that holds groups' options, for the
// accessibility factory (toolkit/Accessibility.cpp); nullptr for any other object.
QAccessibleInterface* MakeAccessibleOfOptionsGroups(QObject* object);
