/*
 * Shows kMonthGridDays day buttons that start at MonthGridStart of shown_, with seven move
 * buttons, and passes a clicked day to the caller's pick function. shown_ is the only position
 * state: every move derives a new date from it and showMonthOf redraws all the cells from it.
 * pickCell recomputes the day from shown_ and the cell index, so it relies on the grid having been
 * drawn from the same shown_.
 */
#include "ui/frm_calendar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// kCoupon breaks out to the final return, which gives the expiration title.
const char* TitleOf(CalendarPurpose purpose) {
  switch (purpose) {
    case CalendarPurpose::kMenuStart:
      return "Select Start Date";
    case CalendarPurpose::kMenuEnd:
      return "Select End Date";
    case CalendarPurpose::kMenuDay:
      return "Select Menu Date";
    case CalendarPurpose::kCoupon:
      break;
  }
  return "Select Expiration Date";
}

// A year move is a fixed 365 days, so 1 March 2024 moved back lands on 2 March 2023.
constexpr int kDaysPerYearMove = 365, kDaysPerWeek = 7;

}  // namespace

frmCalendar::frmCalendar(CalendarPurpose purpose, const CalendarDate& shown,
                         const CalendarDate& today, std::optional<Period> period,
                         std::function<bool(const CalendarDate&)> pick, QWidget* parent)
    : QWidget(parent, Qt::Window),
      shown_(shown),
      today_(today),
      period_(period),
      pick_(std::move(pick)) {
  setObjectName("frmCalendar");
  setWindowTitle(TitleOf(purpose));
  setAttribute(Qt::WA_DeleteOnClose);
  lblMonth_ = AddLabel(this, "lblMonth", "");
  lblMonth_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMonth_);
  layout->addLayout(buildDays());
  layout->addLayout(buildMoves());
  showMonthOf(shown_);
}

QLayout* frmCalendar::buildMoves() {
  const struct {
    const char* name;
    const char* caption;
    std::function<CalendarDate(const CalendarDate&)> move;
  } moves[] = {
      {"cmdYearBack", "<<<", [](const CalendarDate& d) { return AddDays(d, -kDaysPerYearMove); }},
      {"cmdMonthBack", "<<", [](const CalendarDate& d) { return AddMonths(d, -1); }},
      {"cmdWeekBack", "<", [](const CalendarDate& d) { return AddDays(d, -kDaysPerWeek); }},
      {"cmdToday", "&Today", [this](const CalendarDate&) { return today_; }},
      {"cmdWeekFwd", ">", [](const CalendarDate& d) { return AddDays(d, kDaysPerWeek); }},
      {"cmdMonthFwd", ">>", [](const CalendarDate& d) { return AddMonths(d, 1); }},
      {"cmdYearFwd", ">>>", [](const CalendarDate& d) { return AddDays(d, kDaysPerYearMove); }},
  };
  auto* row = new QHBoxLayout;
  for (const auto& m : moves) {
    QPushButton* button = AddButton(this, m.name, m.caption);
    row->addWidget(button);
    // Each button keeps its own copy of its move and applies it to shown_ when clicked, so moves
    // add up: two clicks on ">" go forward fourteen days.
    connect(button, &QPushButton::clicked, this,
            [this, move = m.move] { showMonthOf(move(shown_)); });
  }
  return row;
}

QLayout* frmCalendar::buildDays() {
  auto* grid = new QGridLayout;
  const char* weekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  for (int d = 0; d < kDaysPerWeek; ++d) {
    auto* heading = new QLabel(weekdays[d], this);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, d);
  }
  // Row 0 holds the weekday headings. For example, cell 9 goes to row 1 + 9/7 = 2, column 9 % 7 =
  // 2, under "Tu".
  for (int cell = 0; cell < kMonthGridDays; ++cell) {
    const QByteArray name = "cmdDay" + QByteArray::number(cell);
    cells_[cell] = AddButton(this, name.constData(), "");
    cells_[cell]->setCheckable(true);
    grid->addWidget(cells_[cell], 1 + cell / kDaysPerWeek, cell % kDaysPerWeek);
    connect(cells_[cell], &QPushButton::clicked, this, [this, cell] { pickCell(cell); });
  }
  return grid;
}

// The shown month's days stand out from the neighbouring months' days; the
// plan's period is bold and the shown date is checked.
void frmCalendar::showMonthOf(const CalendarDate& date) {
  shown_ = date;
  lblMonth_->setText(FromCore(FormatDate(AtStartOf(date), "mmmm yyyy")));
  const CalendarDate first = MonthGridStart(date);
  for (int cell = 0; cell < kMonthGridDays; ++cell) {
    const CalendarDate day = AddDays(first, cell);
    QPushButton* button = cells_[cell];
    button->setText(QString::number(day.day));
    // Only the cell equal to shown_ is checked, so a week move keeps the checked cell in the same
    // column.
    button->setChecked(day == shown_);
    // Days of the neighbouring months that fill the grid's edges are drawn flat.
    button->setFlat(day.month != date.month);
    QFont font = button->font();
    // Both ends of the period count as inside it.
    font.setBold(period_ && period_->start <= day && day <= period_->end);
    button->setFont(font);
  }
}

void frmCalendar::pickCell(int cell) {
  // A refused day triggers a redraw, which undoes the check the click toggled.
  const CalendarDate day = AddDays(MonthGridStart(shown_), cell);
  if (pick_(day))
    close();
  else
    showMonthOf(shown_);
}

}  // namespace mj
