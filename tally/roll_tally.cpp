// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tally/roll_tally.h"

#include <chrono>

namespace
{

// At most one write a second while the dice roll: a killed program loses no more.
constexpr vexel::store_time write_period_ms = 1000;

// Wall-clock milliseconds since the Unix epoch, the unit the store keeps and
// QDateTime::fromMSecsSinceEpoch() reads back.
vexel::store_time now_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Turns a kept stop into the record shown, its millisecond time into a QDateTime in local time.
stop_record record_of(const vexel::kept_stop& stop)
{
    return {stop.number, QDateTime::fromMSecsSinceEpoch(stop.time), stop.result};
}

} // namespace

RollTally::RollTally(const vexel::dice_settings& settings) : settings_(settings) {}

RollTally::~RollTally()
{
    flush();
}

// When the store fails to open, keeping becomes newer for a store of a newer version and stopped
// otherwise, and the store's detail is kept for the caller.
vexel::store_open_result RollTally::keep_open(const std::filesystem::path& path)
{
    vexel::store_open_result result;
    store_ = vexel::statistics_store::open(path, result);
    if (!store_) {
        keeping_ = result.state == vexel::store_state::newer ? keeping::newer : keeping::stopped;
        keeping_detail_ = result.detail;
        return result;
    }
    keeping_ = keeping::on;
    // What this run counted before the store was open joins the kept tally.
    const vexel::store_time now = now_ms();
    // With no roll yet this run, the batch spans just this moment.
    const vexel::store_time first = first_roll_ ? first_roll_->toMSecsSinceEpoch() : now;
    // One write carries every roll of this run so far, from its first roll to now; with no rolls
    // there is nothing to write and ok stays true.
    bool ok = counts_.rolls() == 0 || store_->counts_add(settings_, counts_, first, now);
    // history_ is newest first, so walking it backwards adds the held stops oldest first and the
    // store numbers them in order; they carry no counts of their own, these being in the write
    // above, and the first failure ends the loop.
    for (auto stop = history_.rbegin(); ok && stop != history_.rend(); ++stop)
        ok = store_->stop_add(settings_, vexel::roll_counts{}, first, first, stop->result,
                              stop->time.toMSecsSinceEpoch());
    // Only after every write succeeded is the store's tally taken up, replacing counts_, history_,
    // stops_ and first_roll_ with the kept ones, which now include this run's; after a failure
    // keeping has stopped and this run's own figures stay shown.
    if (written(ok)) {
        pending_clear();
        kept_take();
    }
    // Starts the one-second write period from here.
    last_write_ = now;
    return result;
}

void RollTally::roll_add(const vexel::roll& rolled)
{
    // counts_ is what is shown, so it grows whatever the keeping; only pending_ waits to be
    // written.
    counts_.add(rolled);
    const bool first_of_all = !first_roll_;
    // The clock is read only for the very first roll or while keeping; first_roll_ is set even
    // when nothing is kept.
    if (first_of_all || keeping_ == keeping::on) {
        const vexel::store_time now = now_ms();
        if (first_of_all)
            first_roll_ = QDateTime::fromMSecsSinceEpoch(now);
        if (keeping_ != keeping::on)
            return;
        if (pending_.rolls() == 0)
            pending_first_ = now;
        pending_last_ = now;
        pending_.add(rolled);
        // Example: a write at 10 000 ms leaves a roll at 10 999 pending, and the roll at 11 000
        // writes the batch.
        if (now - last_write_ >= write_period_ms)
            flush();
    }
}

void RollTally::stop_add(const vexel::roll& result, const QDateTime& at)
{
    // The pending rolls go into the stop's own write, so one transaction holds both; with none
    // pending, their span is the stop's time alone.
    if (keeping_ == keeping::on) {
        const vexel::store_time first =
            pending_.rolls() > 0 ? pending_first_ : at.toMSecsSinceEpoch();
        const vexel::store_time last = pending_.rolls() > 0 ? pending_last_ : first;
        if (written(store_->stop_add(settings_, pending_, first, last, result,
                                     at.toMSecsSinceEpoch()))) {
            pending_clear();
            last_write_ = now_ms();
            // Reading the tally back rebuilds history_ and stops_ from the store, so the stop is
            // not also pushed here.
            kept_take();
            return;
        }
    }
    // Reached when nothing is kept or the write just failed: the stop is numbered on from stops_
    // and held in memory only, the oldest dropped past history_max.
    ++stops_;
    history_.push_front({stops_, at, result});
    if (history_.size() > history_max)
        history_.pop_back();
}

void RollTally::flush()
{
    if (keeping_ != keeping::on || pending_.rolls() == 0)
        return;
    // Set before the write: should it fail, keeping stops and the pending rolls are never tried
    // again.
    last_write_ = now_ms();
    if (!written(store_->counts_add(settings_, pending_, pending_first_, pending_last_)))
        return;
    // What another program counts into the same tally shows at the next stop, which
    // reads the tally back: no read while the dice roll.
    pending_clear();
}

bool RollTally::settings_change(const vexel::dice_settings& settings)
{
    if (settings_.same_dice(settings)) {
        settings_ = settings;
        return false;
    }
    // The pending rolls belong to the old dice, so they are written before settings_ changes.
    flush();
    settings_ = settings;
    shown_clear();
    // Without a store the new dice start from nothing.
    if (keeping_ == keeping::on)
        kept_take();
    restarted_by_change_ = true;
    return true;
}

void RollTally::reset()
{
    // A failed reset stops keeping; pending_ is cleared either way, so no roll from before the
    // reset is written later.
    if (keeping_ == keeping::on)
        written(store_->reset(settings_));
    pending_clear();
    shown_clear();
    restarted_by_change_ = false;
}

bool RollTally::stops_each(const std::function<bool(const stop_record&)>& each) const
{
    // The store's result is passed on; with nothing kept, the held history is walked newest first
    // and the answer is always true.
    if (keeping_ == keeping::on)
        return store_->stops_each(
            settings_, [&each](const vexel::kept_stop& stop) { return each(record_of(stop)); });
    for (const stop_record& stop : history_)
        if (!each(stop))
            break;
    return true;
}

void RollTally::shown_clear()
{
    counts_.reset();
    history_.clear();
    stops_ = 0;
    first_roll_.reset();
}

void RollTally::pending_clear()
{
    pending_.reset();
    pending_first_ = pending_last_ = 0;
}

void RollTally::kept_take()
{
    const auto kept = store_->tally(settings_);
    // A failed read stops keeping and leaves the figures shown as they were.
    if (!kept) {
        written(false);
        return;
    }
    counts_ = kept->counts;
    first_roll_.reset();
    if (kept->first_roll)
        first_roll_ = QDateTime::fromMSecsSinceEpoch(*kept->first_roll);
    history_.clear();
    for (const vexel::kept_stop& stop : store_->stops_newest(settings_, history_max))
        history_.push_back(record_of(stop));
    // The total of all kept stops, not just those held, so history_dropped() counts the rest.
    stops_ = store_->stop_count(settings_);
}

bool RollTally::written(bool ok)
{
    // Acts on the first failure only; the store gives no words for it, so the detail is left
    // empty.
    if (!ok && keeping_ == keeping::on) {
        // The disk turned read-only or full: the run goes on with what it holds, and
        // the rolls not written stay counted here.
        keeping_ = keeping::stopped;
        keeping_detail_.clear();
        store_.reset();
    }
    // Returned as given, so a store call can be wrapped in place.
    return ok;
}
