// A label showing one of the bundle's images, centred.
#pragma once

#include <QLabel>
#include <QPixmap>

inline QLabel* imageLabel(const QString& resource, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(resource));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
