// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/event_filter.h"

#include <QAccessible>
#include <algorithm>
#include <utility>
#include <vector>

namespace
{

struct Check {
    int id;
    AccessibilityEventFilter::HoldsBack holds_back;
};

struct Chain {
    std::vector<Check> checks;
    int last_id = 0;
    // What Qt called before the chain went on: none means the platform's bridge.
    QAccessible::UpdateHandler next = nullptr;
};

Chain& chain()
{
    static Chain the_chain;
    return the_chain;
}

void chain_handler(QAccessibleEvent* event)
{
    const std::vector<Check>& checks = chain().checks;
    if (std::any_of(checks.begin(), checks.end(),
                    [event](const Check& check) { return check.holds_back(*event); }))
        return;
    if (chain().next) {
        chain().next(event);
        return;
    }
    // The platform's bridge takes an event only through updateAccessibility, which
    // calls the installed handler: step aside for the one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(chain_handler);
}

} // namespace

AccessibilityEventFilter::AccessibilityEventFilter(HoldsBack holds_back) : id_(++chain().last_id)
{
    Chain& the_chain = chain();
    if (the_chain.checks.empty())
        the_chain.next = QAccessible::installUpdateHandler(chain_handler);
    the_chain.checks.push_back({id_, std::move(holds_back)});
}

AccessibilityEventFilter::~AccessibilityEventFilter()
{
    Chain& the_chain = chain();
    std::erase_if(the_chain.checks, [this](const Check& check) { return check.id == id_; });
    if (the_chain.checks.empty())
        QAccessible::installUpdateHandler(std::exchange(the_chain.next, nullptr));
}
