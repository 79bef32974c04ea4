#pragma once

#include <cstdint>

#include "app/property_page.h"

class QCheckBox;
class QLineEdit;

namespace tavorin {

// "Notes": whether notes pages are written, and how note text is formatted on them. Wrapping
// is offered only for notes that keep their formatting, and both only when notes are included.
class NotesPropertyPage final : public PropertyPage {
    Q_OBJECT
  public:
    NotesPropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    bool includeNotes = false;
    bool wrapNotesEnabled = true;
    unsigned wrapNotesAt = 80;  // 40..200
    bool retainNoteFormatting = true;

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;
    void ApplyInitialEnabling() override;

    QCheckBox* includeNotesBox_;
    QCheckBox* wrapBox_;
    QLineEdit* wrapAt_;
    QCheckBox* retainBox_;
};

}  // namespace tavorin
