// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "image_list.h"

ImageList::ImageList(QObject* parent) : QObject(parent) {}

void ImageList::add(const QPixmap& picture)
{
    images_.push_back(picture);
}

int ImageList::count() const
{
    return static_cast<int>(images_.size());
}

QPixmap ImageList::image(int number) const
{
    // Numbers run from 1 to count(); 0, negatives or past the end, and any number on an empty
    // list, give a null pixmap.
    if (number < 1 || number > count())
        return {};
    // Number 1 is images_[0].
    return images_[static_cast<std::size_t>(number - 1)];
}
