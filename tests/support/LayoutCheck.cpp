// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <set>
#include <string>

#include "support/ScreenTesting.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"

namespace {

// The widgets on the client area and on the panels among the rows, depth first,
// in the order they were made.
void Made(const QWidget* parent, const std::set<QString>& panels, QStringList& names) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() ||
            widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        names.push_back(widget->objectName());
        if (panels.contains(widget->objectName())) {
            Made(widget, panels, names);
        }
    }
}

void ExpectRow(TForm& form, const TLayoutRow& row) {
    SCOPED_TRACE(row.Name);
    auto* control = Child<QWidget>(form.Client(), row.Name);
    const QString parent =
        row.Parent != nullptr ? QString::fromLatin1(row.Parent) : form.Client()->objectName();
    EXPECT_EQ(control->parentWidget()->objectName(), parent);
    if (row.Kind != nullptr) {
        EXPECT_STREQ(control->metaObject()->className(), row.Kind);
    }
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.Hint));

    if (!row.FollowsLetter) {
        EXPECT_EQ(control->pos(), row.Box.topLeft());
    }
    auto* label = qobject_cast<QLabel*>(control);
    switch (row.Sizing) {
        case TSizing::szFixed:
            EXPECT_EQ(control->size(), row.Box.size());
            break;
        case TSizing::szFitted:
            EXPECT_EQ(control->size(), control->sizeHint());
            break;
        case TSizing::szWrapped:
            EXPECT_EQ(control->width(), row.Box.width());
            EXPECT_EQ(control->height(), control->heightForWidth(row.Box.width()));
            break;
        case TSizing::szPlace:
            break;
    }
    if (label != nullptr) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        if (row.Sizing == TSizing::szFixed || row.Sizing == TSizing::szFitted) {
            EXPECT_FALSE(label->wordWrap());
        } else if (row.Sizing == TSizing::szWrapped) {
            EXPECT_TRUE(label->wordWrap());
        }
        if (row.Opaque.has_value()) {
            EXPECT_EQ(label->autoFillBackground(), *row.Opaque);
        }
    }

    if (row.Font.Family != nullptr) {
        EXPECT_EQ(LayoutFace(control->font()), QString::fromLatin1(row.Font.Family));
        EXPECT_EQ(control->font().bold(), row.Font.Bold);
        EXPECT_EQ(control->font().italic(), row.Font.Italic);
    }
    if (row.Font.Pixels > 0) {
        EXPECT_EQ(control->font().pixelSize(), row.Font.Pixels);
    }

    if (row.Text.has_value()) {
        if (label != nullptr) {
            EXPECT_EQ(label->text(), *row.Text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), *row.Text);
        } else {
            ADD_FAILURE() << "a text for a control that shows none";
        }
    }
}

}  // namespace

void ExpectLaidOut(TForm& form, const TLayoutWindow& window, const std::vector<TLayoutRow>& rows) {
    EXPECT_EQ(form.windowTitle(), window.Title);
    if (window.Place.has_value()) {
        EXPECT_EQ(form.pos(), *window.Place);
    }
    if (window.Client.has_value()) {
        EXPECT_EQ(form.Client()->size(), *window.Client);
    }
    if (window.Colour.has_value()) {
        EXPECT_EQ(form.Client()->palette().color(QPalette::Window), *window.Colour);
    }

    std::set<QString> panels;
    QStringList listed;
    for (const TLayoutRow& row : rows) {
        listed.push_back(QString::fromLatin1(row.Name));
        if (row.Parent != nullptr) {
            panels.insert(QString::fromLatin1(row.Parent));
        }
    }
    QStringList made;
    Made(form.Client(), panels, made);
    EXPECT_EQ(made, listed);

    for (const TLayoutRow& row : rows) {
        ExpectRow(form, row);
    }
}
