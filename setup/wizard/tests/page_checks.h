// Checks that both wizards' tests make on a shown page, and how long they wait for one.
#pragma once

#include "limits/time_scale.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWizard>

// How long a page may take to react or to move on: Qt's own five seconds, scaled to this machine.
inline int pageWait()
{
    return int(tarnwell::testing::ScaledLimit(5000));
}

// The widgets of the current page, and the wizard's buttons, that cannot show their whole text.
inline QStringList clippedTexts(QWizard& wizard)
{
    QStringList clipped;
    QList<QWidget*> widgets = wizard.currentPage()->findChildren<QWidget*>();
    for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton,
                                        QWizard::FinishButton, QWizard::CancelButton, QWizard::CustomButton1}) {
        widgets << wizard.button(which);
    }
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&wizard)) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits) clipped << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width()) clipped << button->text();
        }
    }
    return clipped;
}

// The widgets of the current page that are given less height than they need: on a window too short
// for its page, the layout squeezes them, and an image is cut at top and bottom.
inline QStringList cutWidgets(QWizard& wizard)
{
    QStringList cut;
    for (QWidget* widget : wizard.currentPage()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(&wizard)) continue;
        const int needed =
            widget->hasHeightForWidth() ? widget->heightForWidth(widget->width()) : widget->minimumSizeHint().height();
        if (widget->height() >= needed) continue;
        QString name = widget->metaObject()->className();
        if (auto* label = qobject_cast<QLabel*>(widget)) name = label->text().isEmpty() ? "image" : label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) name = button->text();
        cut << QString("%1: %2 of %3 pixels high").arg(name).arg(widget->height()).arg(needed);
    }
    return cut;
}
