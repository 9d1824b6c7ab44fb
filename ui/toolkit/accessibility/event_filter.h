// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QAccessibleEvent;

// Holds back accessibility events that no screen reader should hear, while one lives.
// Qt has a single update handler for the whole program; every filter of ours is a
// check in one chain on it, so filters may come and go in any order. An event that no
// living check holds back goes on to the handler that was there before the first
// filter: the platform's accessibility bridge, unless other code put one there.
//
// (Qt applies a table's model change before it calls the handler, and would apply it
// again for a table event passed on: a check must hold back, or its owner keep still,
// any table that changes while it lives.)
class AccessibilityEventFilter
{
  public:
    using HoldsBack = std::function<bool(const QAccessibleEvent& event)>;

    explicit AccessibilityEventFilter(HoldsBack holds_back);
    ~AccessibilityEventFilter();
    AccessibilityEventFilter(const AccessibilityEventFilter&) = delete;
    AccessibilityEventFilter& operator=(const AccessibilityEventFilter&) = delete;
    AccessibilityEventFilter(AccessibilityEventFilter&&) = delete;
    AccessibilityEventFilter& operator=(AccessibilityEventFilter&&) = delete;

  private:
    int id_;
};
