/*
 * Builds a property page with one check box for each entry of kEventFlags whose page matches the
 * page given to the constructor, and exchanges the boxes' states with the public `checked` array.
 * The constructor stores each box with its flag's global index in boxes_. FillControls, ReadValues
 * and AddToolTips use that index to reach the matching entries of `checked` and kEventFlags
 * without searching. The two subclasses fix the page, the caption and the group title.
 */
#include "app/events_property_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

namespace tavorin {
namespace {

// Passes the view's length explicitly, so the view needs no terminating null.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

EventsPropertyPage::EventsPropertyPage(EventPage page, const QString& caption,
                                       const QString& groupTitle, IPlatformDialogs& dialogs,
                                       bool toolTips)
    : PropertyPage(caption, dialogs, toolTips) {
    QGroupBox* group = MakeGroup(groupTitle);
    auto* grid = new QGridLayout(group);
    // Boxes fill columns from top to bottom, six to a column: the eighth box (position 7) goes to
    // row 1 of column 1.
    constexpr int kRows = 6;
    for (int index = 0; index < kEventFlagCount; ++index) {
        const EventFlagInfo& flag = kEventFlags[static_cast<std::size_t>(index)];
        if (flag.page != page) {
            continue;
        }
        QCheckBox* box = MakeCheckBox(flag.checkBoxId, ToQString(flag.label));
        // Counts only the boxes already placed on this page, not the global flag index, so flags
        // skipped for the other page leave no gaps in the grid.
        const int position = static_cast<int>(boxes_.size());
        grid->addWidget(box, position % kRows, position / kRows);
        boxes_.push_back({index, box});
    }
    // Row 6 is the first row below the boxes, and giving it the stretch keeps the boxes packed at
    // the top.
    grid->setRowStretch(kRows, 1);
}

void EventsPropertyPage::FillControls() {
    for (const Box& box : boxes_) {
        box.box->setChecked(checked[static_cast<std::size_t>(box.flagIndex)]);
    }
}

bool EventsPropertyPage::ReadValues() {
    // Only this page's flags are written, so the other page's entries keep whatever the caller
    // stored.
    for (const Box& box : boxes_) {
        checked[static_cast<std::size_t>(box.flagIndex)] = box.box->isChecked();
    }
    return true;
}

void EventsPropertyPage::AddToolTips() {
    for (const Box& box : boxes_) {
        ToolTips().AddWindowTool(
            box.box, ToQString(kEventFlags[static_cast<std::size_t>(box.flagIndex)].tooltip));
    }
}

IndEventsPropertyPage::IndEventsPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : EventsPropertyPage(EventPage::Individual, QStringLiteral("Events (ind)"),
                         QStringLiteral("Individual Events"), dialogs, toolTips) {}

MarrEventsPropertyPage::MarrEventsPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : EventsPropertyPage(EventPage::Marriage, QStringLiteral("Event (Marr)"),
                         QStringLiteral("Marriage Events"), dialogs, toolTips) {}

}  // namespace tavorin
