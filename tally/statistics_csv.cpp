// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tally/statistics_csv.h"

#include "engine/statistics.h"
#include "tally/roll_tally.h"

#include <QString>
#include <span>

namespace
{

// Six fixed decimals; a tiny negative such as -0.0000001 rounds to "-0.000000" and is written as
// zero.
QByteArray fraction(double value)
{
    // Locale-free and never "-0.000000", which a spreadsheet would keep as text.
    const QByteArray text = QByteArray::number(value, 'f', 6);
    return text == "-0.000000" ? QByteArray("0.000000") : text;
}

void table_write(QByteArray& out, int die, const char* table, std::span<const std::int16_t> weights,
                 std::span<const std::uint64_t> counts, bool colors)
{
    // Row r names digit r in a digits table and colour key r in a colours table.
    const std::vector<vexel::row_figures> rows = vexel::rows_make(weights, counts);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const vexel::row_figures& row = rows[r];
        const QByteArray name =
            colors ? QByteArray(vexel::color_keys[r].data(), qsizetype(vexel::color_keys[r].size()))
                   : QByteArray::number(qulonglong(r));
        // Example: weight 50 with 12 draws gives
        // "1,colours,standard,50,1.000000,12,1.000000,0.000000".
        out += QByteArray::number(die) + ',' + table + ',' + name + ',' +
               QByteArray::number(row.weight) + ',' + fraction(row.set_share) + ',' +
               QByteArray::number(qulonglong(row.count)) + ',' + fraction(row.observed_share) +
               ',' + fraction(row.difference) + '\n';
    }
}

} // namespace

QByteArray statistics_csv(const RollTally& tally)
{
    const vexel::dice_settings& settings = tally.settings();
    const vexel::roll_counts& counts = tally.counts();
    QByteArray out = "die,table,row,weight,set_share,observed,observed_share,difference\n";
    // Dice are numbered from 1, and only those in use get count rows.
    for (int d = 1; d <= settings.dice_count(); ++d) {
        table_write(out, d, "digits", settings.face_weights(d), counts.digits(d), false);
        table_write(out, d, "colours", settings.color_weights(d), counts.colors(d), true);
    }
    out += "\nstop,time";
    // The history header always has columns for dice_max dice, so every stop row has the same
    // width whatever its dice count.
    for (int d = 1; d <= vexel::dice_max; ++d)
        out += ",die" + QByteArray::number(d) + "_digit,die" + QByteArray::number(d) + "_colour";
    out += '\n';
    // The store hands the stops over one at a time: no list of them all is built.
    tally.stops_each([&out](const stop_record& stop) {
        out += QByteArray::number(qulonglong(stop.number)) + ',' +
               stop.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        for (int d = 1; d <= vexel::dice_max; ++d) {
            // A die not rolled at this stop leaves both its cells empty.
            if (d > stop.result.dice_count) {
                out += ",,";
                continue;
            }
            const vexel::die_face& face = stop.result.die(d);
            const std::string_view key = vexel::color_keys[face.color];
            out += ',' + QByteArray::number(face.digit) + ',' +
                   QByteArray(key.data(), qsizetype(key.size()));
        }
        out += '\n';
        // Never stops early: every stop is written.
        return true;
    });
    return out;
}
