// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/statistics_window/statistics_window.h"

#include "engine/file_replace.h"
#include "engine/settings_file.h"
#include "tally/roll_tally.h"
#include "tally/statistics_csv.h"
#include "ui/statistics_window/share_chart.h"
#include "ui/toolkit/files/dialog_file_chooser.h"
#include "ui/toolkit/files/file_failure_box.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/die_colors.h"
#include "ui/toolkit/texts/color_names.h"
#include "ui/toolkit/texts/file_error_text.h"
#include "ui/toolkit/texts/statistics_words.h"
#include "ui/toolkit/windows/app_icon.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace
{

// The delay of the single-shot timer that roll_note starts; every roll within one period is shown
// together when it ends, so while the dice roll the visible tables move at most once a second.
constexpr int table_period_ms = 1000;

// Maps a table kind to its slot in a die's pair of views: digits to 0 and every other kind (the
// colours) to 1.
std::size_t kind_index(vexel::table_kind kind)
{
    return kind == vexel::table_kind::digits ? 0 : 1;
}

// A share from 0 to 1 as a percentage with one decimal: 0.1667 gives "16.7 %". table_make measures
// its columns on "100.0 %", the widest text this gives for a share of at most 1.
QString share_text(double share)
{
    return QStringLiteral("%1 %").arg(share * 100, 0, 'f', 1);
}

// Writes a cell only when its text changes: each change is an event for every
// screen reader on the desktop.
void cell_set(QTableWidget& table, int row, int column, const QString& text)
{
    // On the first fill the item is created selectable but not editable, and columns after the
    // first, which hold figures, are right-aligned; later calls only replace text that differs.
    QTableWidgetItem* item = table.item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
}

// A label with a name of its own tells no screen reader of a new text; the name is
// set only when it changes, since setting it is an event even when it does not.
void accessible_name_set(QLabel& label, const QString& name)
{
    if (label.accessibleName() != name)
        label.setAccessibleName(name);
}

// Holds a label whose text changes while the dice roll, at a height of its own lines
// rather than its text's: a label laid out by its text would have the whole window
// laid out again at every new text. Without a layout of its own, the holder takes a
// changed label as a change of nothing.
class LabelHolder : public QWidget
{
  public:
    // The label becomes the holder's child, outside any layout. The height is fixed at lines times
    // the line spacing plus the label's contents margins and twice its margin: 2 lines at 17 px
    // spacing with no margins give 34 px. A fixed vertical policy keeps layouts from stretching
    // it.
    LabelHolder(QLabel* label, int lines, QWidget* parent) : QWidget(parent), label_(label)
    {
        label_->setParent(this);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        const QMargins margins = label_->contentsMargins();
        setFixedHeight(label_->fontMetrics().lineSpacing() * lines + margins.top() +
                       margins.bottom() + 2 * label_->margin());
    }

    QSize sizeHint() const override
    {
        // Asks for about forty average characters of width, but its minimum width is 0, so the
        // holder can narrow with the window while the word-wrapped label breaks its lines inside
        // it.
        return {label_->fontMetrics().averageCharWidth() * 40, height()};
    }
    QSize minimumSizeHint() const override { return {0, height()}; }

  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The label sits in no layout, so this is the only place it is sized: it always fills the
        // holder.
        label_->setGeometry(rect());
    }

  private:
    QLabel* label_;
};

// A phrase of running text as the first words of an entry: "an ordinary die" becomes
// "An ordinary die".
QString entry_of(QString phrase)
{
    // Only the first character is raised to upper case; an empty phrase comes back unchanged.
    if (!phrase.isEmpty())
        phrase[0] = phrase[0].toUpper();
    return phrase;
}

// What ask chose, the current folder kept: a file dialog may leave the
// folder it browsed current, and the program's own folder is where the help file is
// looked for.
std::optional<QString> folder_kept(const std::function<std::optional<QString>()>& ask)
{
    // The folder is restored after ask returns, whether a path was chosen or the dialog was
    // cancelled.
    const QString folder = QDir::currentPath();
    std::optional<QString> path = ask();
    QDir::setCurrent(folder);
    return path;
}

QTableWidget* table_make(QWidget* parent, const QStringList& headers, const QString& name)
{
    // The table starts with no rows. The history table is made with an empty header list and so
    // has no columns until history_refresh sets them.
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setFocusPolicy(Qt::StrongFocus);
    table->verticalHeader()->setVisible(false);
    // Columns as wide as their header or the widest figure they can hold, set once: a
    // column that fitted its contents would lay the table out again at every refresh.
    const QFontMetrics metrics(table->font());
    // The figure width is the wider of "100.0 %" and the text for -1.0 points, plus one line
    // height of padding. Each column gets the wider of that and its header plus two line heights,
    // and the minimum width is all columns plus the frame on both sides.
    const int figure = std::max(metrics.horizontalAdvance(QStringLiteral("100.0 %")),
                                metrics.horizontalAdvance(StatisticsWords::points(-1.0))) +
                       metrics.height();
    int width = 2 * table->frameWidth();
    for (int column = 0; column < headers.size(); ++column) {
        table->setColumnWidth(column, std::max(figure, metrics.horizontalAdvance(headers[column]) +
                                                           2 * metrics.height()));
        width += table->columnWidth(column);
    }
    // Every column in view; rows a line and a half high.
    table->setMinimumWidth(width);
    // Integer arithmetic: a 13 px font height gives 19 px rows.
    table->verticalHeader()->setDefaultSectionSize(metrics.height() * 3 / 2);
    return table;
}

} // namespace

// A null chooser is replaced by a dialog filtered to CSV files; the reference chooser always
// starts as a dialog filtered for settings files, and tests can swap either through the setters.
StatisticsWindow::StatisticsWindow(RollTally& tally, std::unique_ptr<FileChooser> chooser,
                                   QWidget* parent)
    : QDialog(parent, Qt::Window), tally_(tally), chooser_(std::move(chooser))
{
    if (!chooser_)
        chooser_ = std::make_unique<DialogFileChooser>(QStringLiteral("(*.csv)"));
    reference_chooser_ = std::make_unique<DialogFileChooser>(settings_file_filter());
    controls_create();

    table_timer_ = new QTimer(this);
    // Single-shot and started only when idle, so a burst of rolls brings one refresh a period
    // after its first roll, not one per roll.
    table_timer_->setSingleShot(true);
    table_timer_->setInterval(table_period_ms);
    connect(table_timer_, &QTimer::timeout, this, &StatisticsWindow::figures_refresh_silent);
    // A page that comes into view catches up with the rolls it did not show.
    connect(tabs_, &QTabWidget::currentChanged, this, &StatisticsWindow::figures_refresh_silent);
}

// Defaulted here, where the member types are complete. Members go in reverse order, so
// detection_thread_, declared last, is joined before the widgets and the cache go.
StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::chooser_set(std::unique_ptr<FileChooser> chooser)
{
    // Replaces the chooser csv_export asks for a save path; the one it held is destroyed.
    chooser_ = std::move(chooser);
}

void StatisticsWindow::reference_chooser_set(std::unique_ptr<FileChooser> chooser)
{
    reference_chooser_ = std::move(chooser);
}

void StatisticsWindow::controls_create()
{
    // Builds the window top to bottom: the reference row, the evidence note, two notices that
    // start hidden, the one-line summary, one page for every possible die plus the history page,
    // then the buttons. Pages exist for all dice_max dice; figures_refresh hides the tabs of
    // unused dice.
    setObjectName(QStringLiteral("statistics_window"));
    setWindowTitle(tr("統計"));
    setWindowIcon(app_icon());
    setFont(dialog_font());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reference_row_create());
    evidence_note_ = new QLabel(StatisticsWords::evidence_note(), this);
    evidence_note_->setObjectName(QStringLiteral("evidence_note"));
    evidence_note_->setWordWrap(true);
    layout->addWidget(evidence_note_);
    notice_ = new QLabel(tr("設定が変わったため、その設定の集計を表示しています。"), this);
    notice_->setObjectName(QStringLiteral("change_notice"));
    notice_->setWordWrap(true);
    notice_->hide();
    layout->addWidget(notice_);
    keeping_notice_ = new QLabel(this);
    keeping_notice_->setObjectName(QStringLiteral("keeping_notice"));
    keeping_notice_->setWordWrap(true);
    keeping_notice_->hide();
    layout->addWidget(keeping_notice_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    layout->addWidget(new LabelHolder(summary_, 1, this));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("statistics_tabs"));
    // Tab d - 1 holds die d, and the history page follows at index dice_max; shown_die and the tab
    // hiding in figures_refresh rely on this order.
    for (int d = 1; d <= vexel::dice_max; ++d)
        tabs_->addTab(page_scrolled(die_page_create(d)), tr("ダイス%1").arg(d));

    auto* history_page = new QWidget(tabs_);
    auto* history_layout = new QVBoxLayout(history_page);
    history_dropped_ = new QLabel(history_page);
    history_dropped_->setObjectName(QStringLiteral("history_dropped"));
    history_dropped_->hide();
    history_ = table_make(history_page, {}, QStringLiteral("history_table"));
    history_->setAccessibleName(tr("履歴（新しい順）"));
    history_layout->addWidget(history_);
    history_layout->addWidget(history_dropped_);
    tabs_->addTab(history_page, tr("履歴"));
    // Stretch factor 1 gives the tabs all the height the window has beyond what the other rows
    // need.
    layout->addWidget(tabs_, 1);

    auto* buttons = new QHBoxLayout;
    auto* reset = new QPushButton(tr("リセット"), this);
    reset->setObjectName(QStringLiteral("reset_button"));
    reset->setAccessibleName(tr("集計と履歴をリセット"));
    connect(reset, &QPushButton::clicked, this, &StatisticsWindow::counts_reset);
    auto* export_button = new QPushButton(tr("CSV に書き出す…"), this);
    export_button->setObjectName(QStringLiteral("export_button"));
    connect(export_button, &QPushButton::clicked, this, &StatisticsWindow::csv_export);
    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("close_button"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(reset);
    buttons->addWidget(export_button);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Called last, since it reads the size hint of every page.
    size_initial_set();
}

QScrollArea* StatisticsWindow::page_scrolled(QWidget* page)
{
    // A resizable scroll area lets the page widen with the window and scroll when the window is
    // smaller than it. Each one is recorded for size_initial_set.
    auto* const scroller = new QScrollArea(tabs_);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(page);
    scrollers_.push_back(scroller);
    return scroller;
}

void StatisticsWindow::size_initial_set()
{
    // Opens large enough to show a whole page where the screen has room; on a smaller
    // screen, or at a large scale, the window may be made smaller and the page scrolls.
    // A scroll area asks for no more than a few dozen lines, whatever it holds.
    QSize more(0, 0);
    // For each page, how much more it asks for than its scroll area; the largest in each direction
    // is added to the window's own hint. A page hinting 700×900 in an area hinting 400×300 grows
    // the window by 300×600.
    for (const QScrollArea* scroller : scrollers_)
        more = more.expandedTo(scroller->widget()->sizeHint() - scroller->sizeHint());
    resize(sizeHint() + more);
}

QWidget* StatisticsWindow::die_page_create(int die)
{
    // The detection label and the grid are stored by die index so detections_refresh and
    // tables_arrange can reach them; the label stays hidden until a reference other than the
    // weights is chosen.
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("die_%1_page").arg(die));
    auto* column = new QVBoxLayout(page);
    auto* detection = new QLabel(page);
    detection->setObjectName(QStringLiteral("die_%1_detection").arg(die));
    detection->setWordWrap(true);
    detection->hide();
    detections_[vexel::die_index(die)] = detection;
    column->addWidget(detection);
    auto* grid = new QGridLayout;
    column->addLayout(grid, 1);
    grids_[vexel::die_index(die)] = grid;
    for (const vexel::table_kind kind : {vexel::table_kind::digits, vexel::table_kind::colors}) {
        const table_view view = table_create(page, die, kind);
        views_[vexel::die_index(die)][kind_index(kind)] = view;
        // Kept in a holder of its own, which tables_arrange() places.
        new LabelHolder(view.verdict, 2, page);
    }
    // Lays out every page created so far; the grids of dice not yet created are still null and
    // skipped.
    tables_arrange(false);
    return page;
}

StatisticsWindow::table_view StatisticsWindow::table_create(QWidget* page, int die,
                                                            vexel::table_kind kind)
{
    const bool digits = kind == vexel::table_kind::digits;
    const QString kind_key = digits ? QStringLiteral("digits") : QStringLiteral("colours");
    // Object names such as "die_1_digits_table" and "die_1_colours_chart" are built from this
    // prefix.
    const QString prefix = QStringLiteral("die_%1_%2").arg(die).arg(kind_key);
    const int rows = digits ? vexel::face_count : vexel::color_count;
    const QString table_caption = StatisticsWords::table_caption(die, kind);

    table_view view;
    view.table =
        table_make(page, StatisticsWords::column_headers(kind), prefix + QStringLiteral("_table"));
    // The row count is fixed here, and table_fill writes report rows into these same rows. The
    // minimum height is the header, all rows and the frame on both sides: a 25 px header, 6 rows
    // of 19 px and a 1 px frame give 141 px.
    view.table->setRowCount(rows);
    // All rows in view: the page scrolls, not each table.
    view.table->setMinimumHeight(view.table->horizontalHeader()->sizeHint().height() +
                                 rows * view.table->verticalHeader()->defaultSectionSize() +
                                 2 * view.table->frameWidth());
    view.table->setAccessibleName(table_caption);
    QStringList names;
    for (int r = 0; r < rows; ++r) {
        names << StatisticsWords::row_name(kind, r);
        // The name column is written only here; table_fill writes columns 1 to 6. Colour rows also
        // get the die colour as a swatch.
        cell_set(*view.table, r, 0, names.back());
        if (!digits)
            view.table->item(r, 0)->setData(Qt::DecorationRole, die_color(r, palette()));
    }
    // Every name in full, a colour's swatch beside it: English names are longer than
    // the column's header.
    const QFontMetrics metrics(view.table->font());
    int name_width = 0;
    for (const QString& name : names)
        name_width = std::max(name_width, metrics.horizontalAdvance(name));
    // The swatch takes the small icon size plus half a line, nothing for digits. When the widest
    // name plus swatch and two line heights exceed the first column, the column widens and the
    // table's minimum width rises by the same amount, keeping every column in view.
    const int swatch =
        digits ? 0
               : view.table->style()->pixelMetric(QStyle::PM_SmallIconSize) + metrics.height() / 2;
    const int wanted = name_width + swatch + 2 * metrics.height();
    if (wanted > view.table->columnWidth(0)) {
        view.table->setMinimumWidth(view.table->minimumWidth() + wanted -
                                    view.table->columnWidth(0));
        view.table->setColumnWidth(0, wanted);
    }

    view.verdict = new QLabel(page);
    view.verdict->setObjectName(prefix + QStringLiteral("_verdict"));
    view.verdict->setWordWrap(true);
    view.verdict->setBuddy(view.table);

    // The chart gets the same row names as the table, in the same order.
    view.chart = new ShareChart(names, page);
    view.chart->setObjectName(prefix + QStringLiteral("_chart"));
    view.chart->setAccessibleName(digits ? tr("ダイス%1の目：比べる確率と観測率").arg(die)
                                         : tr("ダイス%1の色：比べる確率と観測率").arg(die));
    view.chart->setAccessibleDescription(
        tr("行ごとに、比べる相手の確率（左の棒）と観測率（右の棒）を"
           "並べたグラフ。数値は表にあります。"));
    return view;
}

QWidget* StatisticsWindow::reference_row_create()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The items' order is what reference_choose relies on: 0 the weights, 1 an ordinary die, 2 the
    // command that asks for a file, and 3 the loaded file once one exists.
    reference_box_ = new QComboBox(row);
    reference_box_->setObjectName(QStringLiteral("reference_box"));
    // The names running text gives them.
    reference_box_->addItem(
        entry_of(StatisticsWords::reference_phrase(vexel::reference_kind::weights)));
    reference_box_->addItem(
        entry_of(StatisticsWords::reference_phrase(vexel::reference_kind::standard)));
    reference_box_->addItem(tr("設定ファイル…"));
    auto* label = new QLabel(tr("比べる相手(&C)："), row);
    label->setBuddy(reference_box_);
    reference_box_->setAccessibleName(tr("比べる相手"));
    // activated fires only on a choice by the user, so the setCurrentIndex calls in
    // reference_choose do not call it again.
    connect(reference_box_, &QComboBox::activated, this, &StatisticsWindow::reference_choose);
    layout->addWidget(label);
    layout->addWidget(reference_box_);
    layout->addStretch(1);
    return row;
}

void StatisticsWindow::reference_choose(int index)
{
    // Indexes 0 and 1 set the reference directly, 2 asks for a file, and anything above selects
    // the file already loaded.
    constexpr int file_item = 2;
    if (index < file_item) {
        reference_ = index == 0 ? vexel::reference_kind::weights : vexel::reference_kind::standard;
    } else if (index == file_item) {
        // Cancelling leaves path empty and no error: the box goes back to the current reference
        // and nothing is refreshed. A load failure keeps the previous reference and shows the
        // failure. A success keeps the settings and the file name, adding the fourth item once and
        // renaming it.
        const std::optional<QString> path =
            folder_kept([this] { return reference_chooser_->open(this); });
        std::optional<vexel::file_error> error;
        vexel::dice_settings loaded;
        if (path)
            error = vexel::settings_file_load(native_path(*path), loaded);
        if (path && !error) {
            reference_ = vexel::reference_kind::file;
            reference_file_settings_ = loaded;
            reference_file_name_ = QFileInfo(*path).fileName();
            // The file's own entry, after the command that chooses one.
            if (reference_box_->count() == file_item + 1)
                reference_box_->addItem(QString());
            reference_box_->setItemText(file_item + 1, entry_of(reference_phrase()));
        }
        // Choosing the command leaves the box showing it, so the box is moved to the item of
        // reference_, which after a cancel or a failure is the previous choice.
        reference_box_->setCurrentIndex(reference_ == vexel::reference_kind::file ? file_item + 1
                                        : reference_ == vexel::reference_kind::standard ? 1
                                                                                        : 0);
        if (error) {
            file_failure_show(this, tr("比べる相手"), settings_load_failed_headline(), *path,
                              *error);
            return;
        }
        if (!path)
            return;
    } else {
        // Index 3 exists only after a successful load, so the settings compared with are those of
        // the last file loaded.
        reference_ = vexel::reference_kind::file;
    }
    figures_refresh_spoken();
}

const vexel::dice_settings& StatisticsWindow::reference_settings() const
{
    // An ordinary die is a default-built dice_settings, made once. The weights are the tally's
    // live settings, so that reference follows every change to the dice.
    static const vexel::dice_settings ordinary;
    switch (reference_) {
    case vexel::reference_kind::weights:
        return tally_.settings();
    case vexel::reference_kind::standard:
        return ordinary;
    case vexel::reference_kind::file:
        return reference_file_settings_;
    }
    return tally_.settings();
}

QString StatisticsWindow::reference_phrase() const
{
    return StatisticsWords::reference_phrase(reference_, reference_file_name_);
}

void StatisticsWindow::tables_arrange(bool stacked)
{
    // For each page, every holder, table and chart is taken out of the grid and put back. Side by
    // side: holder across two columns, then table and chart on the next line, four lines for both
    // views. Stacked: holder, table and chart each on a line of column 0, six lines. The stretch
    // goes to the charts' column, or to the single column.
    stacked_ = stacked;
    for (int d = 1; d <= vexel::dice_max; ++d) {
        QGridLayout* const grid = grids_[vexel::die_index(d)];
        if (!grid)
            continue;
        int line = 0;
        for (const table_view& view : views_[vexel::die_index(d)]) {
            QWidget* const holder = view.verdict->parentWidget();
            for (QWidget* widget :
                 {holder, static_cast<QWidget*>(view.table), static_cast<QWidget*>(view.chart)})
                grid->removeWidget(widget);
            grid->addWidget(holder, line, 0, 1, stacked ? 1 : 2);
            grid->addWidget(view.table, line + 1, 0);
            if (stacked) {
                grid->addWidget(view.chart, line + 2, 0);
                line += 3;
            } else {
                grid->addWidget(view.chart, line + 1, 1);
                line += 2;
            }
        }
        grid->setColumnStretch(0, stacked ? 1 : 0);
        grid->setColumnStretch(1, stacked ? 0 : 1);
    }
}

void StatisticsWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The width a page needs with each chart beside its table, worked out once: the
    // table's columns are fixed, and the chart asks for its least width.
    if (side_by_side_width_ == 0) {
        // Worked out from die 1's digits view: its table's minimum width, the chart's least width
        // and six line heights. A 420 px table, a 200 px chart and a 16 px font give 716 px;
        // narrower windows stack.
        const table_view& view = views_[0][0];
        // and the margins of the window, the tab page and the grid, and a scroll bar.
        side_by_side_width_ = view.table->minimumWidth() + view.chart->minimumSizeHint().width() +
                              6 * fontMetrics().height();
    }
    const bool stacked = width() < side_by_side_width_;
    // Rearranged only when the threshold is crossed, since re-adding the widgets lays out every
    // page again.
    if (stacked != stacked_)
        tables_arrange(stacked);
}

StatisticsWindow::detection_key StatisticsWindow::detection_key_of(int die, int tables_tested) const
{
    const vexel::dice_settings& reference = reference_settings();
    // Dice with identical tables share a key and so one estimate; a change to any table gives a
    // new key, and estimates for old keys stay in the cache.
    return {tally_.settings().face_weights(die), tally_.settings().color_weights(die),
            reference.face_weights(die), reference.color_weights(die), tables_tested};
}

vexel::statistics_report StatisticsWindow::report_make() const
{
    // The window is looked at while the counts grow, which only the evidence allows.
    return vexel::statistics_report_make(tally_.settings(), tally_.counts(), reference_settings(),
                                         vexel::fixed_sample_test::omit);
}

void StatisticsWindow::detections_refresh(const vexel::statistics_report& report)
{
    // The labels are visible only against a reference other than the weights. Each die in use
    // shows its cached estimate or a text saying it is being calculated, and any missing estimate
    // starts a computation.
    const bool shown = reference_ != vexel::reference_kind::weights;
    bool missing = false;
    for (int d = 1; d <= vexel::dice_max; ++d) {
        QLabel& label = *detections_[vexel::die_index(d)];
        label.setVisible(shown);
        if (!shown || d > tally_.settings().dice_count())
            continue;
        const auto found = detection_cache_.find(detection_key_of(d, report.tables_tested));
        const QString text =
            found == detection_cache_.end()
                ? tr("気づくまでの回数を計算しています…")
                : StatisticsWords::detection_text(found->second, reference_phrase(), report.rolls);
        missing = missing || found == detection_cache_.end();
        if (label.text() != text)
            label.setText(text);
    }
    if (missing)
        detections_compute(report.tables_tested);
}

void StatisticsWindow::detections_compute(int tables_tested)
{
    // One computation at a time. A request made while one runs is picked up when it ends: its last
    // callback calls detections_refresh, which comes back here for keys still missing.
    if (detection_running_)
        return;
    std::vector<detection_key> keys;
    for (int d = 1; d <= tally_.settings().dice_count(); ++d) {
        const detection_key key = detection_key_of(d, tables_tested);
        if (!detection_cache_.contains(key))
            keys.push_back(key);
    }
    if (keys.empty())
        return;
    detection_running_ = true;
    // Up to a few tenths of a second of simulation for a die that is hard to notice:
    // off the window's thread, which keeps answering. The thread is joined before the
    // window is gone, and a result posted to a window that is gone is never delivered.
    detection_thread_ = std::jthread([this, keys] {
        for (const detection_key& key : keys) {
            const auto& [faces, colors, reference_faces, reference_colors, tested] = key;
            const vexel::detection_estimate estimate =
                vexel::rolls_to_detection(faces, colors, reference_faces, reference_colors, tested);
            QMetaObject::invokeMethod(
                this, [this, key, estimate] { detection_take(key, estimate); },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The flag is cleared before the refresh, so that refresh may start another run
                // for keys still missing.
                detection_running_ = false;
                detections_refresh(report_make());
            },
            Qt::QueuedConnection);
    });
}

void StatisticsWindow::detection_take(const detection_key& key,
                                      const vexel::detection_estimate& estimate)
{
    // When two dice in use share a key the second estimate finds the entry present, and emplace
    // leaves it as it is.
    detection_cache_.emplace(key, estimate);
    detections_refresh(report_make());
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // roll_note and stop_note do nothing while the window is hidden, so showing it brings every
    // figure and the history up to date.
    QDialog::showEvent(event);
    figures_refresh_spoken();
    history_refresh();
}

void StatisticsWindow::roll_note()
{
    // A running timer is not restarted, so later rolls in a burst do not push the refresh back.
    if (!isVisible())
        return;
    if (!table_timer_->isActive())
        table_timer_->start();
}

void StatisticsWindow::stop_note()
{
    // A stop shows every page anew with accessible texts, and the history gains the stopped
    // result.
    if (!isVisible())
        return;
    figures_refresh_spoken();
    history_refresh();
}

void StatisticsWindow::dice_change_note()
{
    if (isVisible())
        figures_refresh_spoken();
}

int StatisticsWindow::shown_die() const
{
    // Tabs 0 to dice_max - 1 are dice 1 to dice_max; the history tab, or no tab at -1, gives 0,
    // which matches no die.
    const int page = tabs_->currentIndex();
    return page >= 0 && page < vexel::dice_max ? page + 1 : 0;
}

void StatisticsWindow::charts_refresh(bool every_die)
{
    const vexel::dice_settings& settings = tally_.settings();
    const vexel::dice_settings& reference = reference_settings();
    const vexel::roll_counts& counts = tally_.counts();
    // Only dice in use are drawn. With every_die false only the page in view is, and on the
    // history page none.
    for (int d = 1; d <= settings.dice_count(); ++d) {
        if (!every_die && d != shown_die())
            continue;
        auto& views = views_[vexel::die_index(d)];
        views[0].chart->rows_set(vexel::rows_make(settings.face_weights(d),
                                                  reference.face_weights(d), counts.digits(d)));
        views[1].chart->rows_set(vexel::rows_make(settings.color_weights(d),
                                                  reference.color_weights(d), counts.colors(d)));
    }
}

void StatisticsWindow::figures_refresh(bool spoken)
{
    // A timer still pending would only show the same figures again.
    table_timer_->stop();
    // The report is built anew from the counts on each call; the summary adds the time of the
    // first roll when there is one.
    const vexel::statistics_report report = report_make();
    notice_->setVisible(tally_.restarted_by_change());
    keeping_notice_refresh();
    const QString summary =
        tally_.first_roll()
            ? tr("集計した回数：%1（%2 から）")
                  .arg(report.rolls)
                  .arg(tally_.first_roll()->toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : tr("集計した回数：%1").arg(report.rolls);
    if (summary_->text() != summary)
        summary_->setText(summary);
    if (spoken)
        accessible_name_set(*summary_, summary);
    // Showing a tab that is shown already lays the whole tab widget out and paints it
    // again.
    for (int d = 1; d <= vexel::dice_max; ++d) {
        const bool in_use = d <= tally_.settings().dice_count();
        // A tab is touched only when it must change: dice beyond the count in use are hidden.
        if (tabs_->isTabVisible(d - 1) != in_use)
            tabs_->setTabVisible(d - 1, in_use);
    }
    // While the dice roll only the page in view moves: the others catch up when they
    // are shown, and every page at each stop.
    for (const vexel::table_report& table : report.tables)
        if (spoken || table.die == shown_die())
            table_fill(views_[vexel::die_index(table.die)][kind_index(table.kind)], table, spoken);
    charts_refresh(spoken);
    detections_refresh(report);
}

void StatisticsWindow::table_fill(const table_view& view, const vexel::table_report& report,
                                  bool spoken)
{
    // Row r of the report is row r of the table. Columns 1 to 6 hold the weight, the chance, the
    // reference chance, the count, the observed share and the difference.
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        const vexel::row_figures& row = report.rows[r];
        const int line = int(r);
        cell_set(*view.table, line, 1, QString::number(row.weight));
        cell_set(*view.table, line, 2, share_text(row.set_share));
        cell_set(*view.table, line, 3, share_text(row.reference_share));
        cell_set(*view.table, line, 4, QString::number(row.count));
        cell_set(*view.table, line, 5, share_text(row.observed_share));
        cell_set(*view.table, line, 6, StatisticsWords::points(row.difference));
    }
    // The visible verdict moves on every fill; its accessible name and the table's description
    // change only on a spoken fill.
    const QString verdict = StatisticsWords::verdict_text(report, reference_phrase());
    if (view.verdict->text() != verdict)
        view.verdict->setText(verdict);
    if (spoken) {
        accessible_name_set(*view.verdict, verdict);
        if (view.table->accessibleDescription() != verdict)
            view.table->setAccessibleDescription(verdict);
    }
}

void StatisticsWindow::history_refresh()
{
    // Two fixed columns, then a digit and a colour column for each possible die. Columns are set
    // only when their count differs and then fit their contents.
    const auto& history = tally_.history();
    QStringList headers{tr("回目"), tr("時刻")};
    for (int d = 1; d <= vexel::dice_max; ++d)
        headers << StatisticsWords::history_column(d, vexel::table_kind::digits)
                << StatisticsWords::history_column(d, vexel::table_kind::colors);
    if (history_->columnCount() != headers.size()) {
        history_->setColumnCount(int(headers.size()));
        history_->setHorizontalHeaderLabels(headers);
        history_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    history_->setRowCount(int(history.size()));
    int line = 0;
    // Die d's digit goes in column 2d and its colour in 2d + 1, so die 3 fills columns 6 and 7;
    // dice beyond that stop's count get empty cells.
    for (const stop_record& stop : history) {
        cell_set(*history_, line, 0, QString::number(stop.number));
        cell_set(*history_, line, 1, stop.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        for (int d = 1; d <= vexel::dice_max; ++d) {
            const bool rolled = d <= stop.result.dice_count;
            const vexel::die_face& face = stop.result.die(d);
            cell_set(*history_, line, 2 * d, rolled ? QString::number(face.digit) : QString());
            cell_set(*history_, line, 2 * d + 1, rolled ? color_name(face.color) : QString());
        }
        ++line;
    }
    // The note shows only when older results were dropped; its text is rewritten either way.
    const std::uint64_t dropped = tally_.history_dropped();
    history_dropped_->setVisible(dropped > 0);
    history_dropped_->setText(tr("これより古い結果が %1 件あります（表示は新しい %2 件まで。"
                                 "CSV には全部書き出します）。")
                                  .arg(dropped)
                                  .arg(RollTally::history_max));
}

void StatisticsWindow::keeping_notice_refresh()
{
    QString text;
    // Two keeping states each have a notice; any other leaves the text empty, hiding it.
    if (tally_.keeping_state() == RollTally::keeping::stopped)
        text = tr("統計のファイルに書き込めないため、今回振った分は保存されません。");
    else if (tally_.keeping_state() == RollTally::keeping::newer)
        text = tr("統計のファイルが新しいバージョンの Vexel "
                  "のものなので、今回振った分は保存されません。");
    keeping_notice_->setVisible(!text.isEmpty());
    if (keeping_notice_->text() != text)
        keeping_notice_->setText(text);
}

void StatisticsWindow::counts_reset()
{
    // What is kept may be months of rolls: nothing is dropped without a yes.
    const std::uint64_t rolls = tally_.counts().rolls();
    // The question is asked only when there are counted rolls or stopped results; with neither the
    // reset runs at once. Cancel is the default button, so Enter alone deletes nothing.
    if (rolls > 0 || tally_.stop_total() > 0) {
        QMessageBox box(QMessageBox::Question, tr("リセット"),
                        tr("この設定の集計 %1 回分と、止めた結果 %2 件を消します。")
                            .arg(rolls)
                            .arg(tally_.stop_total()),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("reset_question"));
        box.setFont(dialog_font());
        box.button(QMessageBox::Ok)->setText(tr("消す"));
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    tally_.reset();
    figures_refresh_spoken();
    history_refresh();
}

void StatisticsWindow::csv_export()
{
    // Cancelling the save dialog does nothing. Otherwise the CSV built from the tally replaces the
    // chosen file, and only a failure is shown.
    const std::optional<QString> path = folder_kept([this] { return chooser_->save(this); });
    if (!path)
        return;
    const QByteArray bytes = statistics_csv(tally_);
    const std::optional<vexel::file_error> error = vexel::file_replace(
        native_path(*path), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!error)
        return;
    file_failure_show(this, tr("統計の書き出し"), tr("CSV ファイルを書き出せませんでした。"), *path,
                      *error);
}
