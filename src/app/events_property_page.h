#pragma once

#include <vector>

#include "app/property_page.h"
#include "settings/event_selection.h"

class QCheckBox;

namespace tavorin {

// A page of event check boxes: one per event selection flag shown on `page`, in the flags'
// index order. A click only changes its check box and does not enable "Apply"; the values are
// exchanged with the check boxes like every page's.
class EventsPropertyPage : public PropertyPage {
    Q_OBJECT
  public:
    // Whether each flag of this page is checked, by the flag's global index; entries of the
    // other page's flags are not used.
    EventSelectionValues checked{};

  protected:
    EventsPropertyPage(EventPage page, const QString& caption, const QString& groupTitle,
                       IPlatformDialogs& dialogs, bool toolTips);

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;

    struct Box {
        int flagIndex;
        QCheckBox* box;
    };
    std::vector<Box> boxes_;
};

// "Events (ind)": the 30 individual event kinds.
class IndEventsPropertyPage final : public EventsPropertyPage {
    Q_OBJECT
  public:
    IndEventsPropertyPage(IPlatformDialogs& dialogs, bool toolTips);
};

// "Event (Marr)": the 12 family event kinds.
class MarrEventsPropertyPage final : public EventsPropertyPage {
    Q_OBJECT
  public:
    MarrEventsPropertyPage(IPlatformDialogs& dialogs, bool toolTips);
};

}  // namespace tavorin
