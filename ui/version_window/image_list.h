// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPixmap>
#include <vector>

// An invisible holder of pictures that windows fetch by number, counted from 1.
class ImageList : public QObject
{
    Q_OBJECT

  public:
    explicit ImageList(QObject* parent);

    void add(const QPixmap& picture);
    int count() const;
    // Number 1 is the first picture added; a number out of range gives a null pixmap.
    QPixmap image(int number) const;

  private:
    std::vector<QPixmap> images_;
};
