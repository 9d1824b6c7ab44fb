// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/kept_statistics.h"

#include "app/headless_run.h"
#include "app/roll_output.h"
#include "store/statistics_store.h"
#include "tally/roll_tally.h"
#include "tally/statistics_csv.h"

#include <QFile>

namespace
{

// Takes up the kept tally of tally's settings; false, said, when the store is there and
// cannot be read.
bool kept_take(const HeadlessRun& run, RollTally& tally)
{
    const std::optional<std::filesystem::path> path = vexel::statistics_store::default_path();
    // Nothing kept yet: no rolls, and no database made only to be read.
    if (!path || !std::filesystem::exists(*path))
        return true;
    const vexel::store_open_result result = tally.keep_open(*path);
    const QString file = QFile::decodeName(path->c_str());
    switch (result.state) {
    case vexel::store_state::ready:
        return true;
    case vexel::store_state::moved_aside:
        // The file could not be read and now lies under another name: nothing was kept.
        run.error_print(KeptStatistics::tr("統計のファイルが壊れていたため、%1 として残しました。")
                            .arg(QFile::decodeName(result.moved_to.c_str())));
        return true;
    case vexel::store_state::newer:
        run.error_print(KeptStatistics::tr("統計のファイル %1 は新しいバージョンの Vexel で書かれて"
                                           "いるため、読めません。")
                            .arg(file));
        return false;
    case vexel::store_state::cannot_write:
        break;
    }
    run.error_print(KeptStatistics::tr("統計のファイル %1 を読めません: %2")
                        .arg(file, QString::fromStdString(result.detail)));
    return false;
}

} // namespace

int KeptStatistics::run(char* argv[], const CommandLine& line)
{
    const HeadlessRun run(argv);
    vexel::dice_settings settings;
    RollReference against;
    if (!run.inputs_take(line, settings, against))
        return HeadlessRun::failure_status;
    RollTally tally(settings);
    if (!kept_take(run, tally))
        return HeadlessRun::failure_status;

    RollOutput output = HeadlessRun::output_open();
    if (line.format() == RollFormat::csv) {
        const QByteArray csv = statistics_csv(tally);
        output.append(std::string_view(csv.constData(), std::size_t(csv.size())));
    } else {
        const vexel::statistics_report report = vexel::statistics_report_make(
            settings, tally.counts(), against.settings, vexel::fixed_sample_test::omit);
        HeadlessRun::statistics_append(output, report, line.format(), against, std::nullopt);
    }
    return run.output_close(output);
}
