/*
 * Builds the Notes page: check boxes for including notes, keeping their formatting and forcing a
 * wrap, plus an edit for the wrap column. Each box click flips its public field at once and reruns
 * ApplyInitialEnabling. That method enables the retain box only when notes are included, and each
 * wrap control only when every box before it in the chain is on. ReadValues copies the boxes back
 * and rejects a wrap column outside 40..200.
 */
#include "app/notes_property_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tavorin {

NotesPropertyPage::NotesPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : PropertyPage(QStringLiteral("Notes"), dialogs, toolTips) {
    QGroupBox* group = MakeGroup(QStringLiteral("Notes Import"));
    auto* grid = new QGridLayout(group);
    includeNotesBox_ = MakeCheckBox(1031, QStringLiteral("Include &Note Pages"));
    wrapBox_ = MakeCheckBox(1032, QStringLiteral("Force &Word Wrap notes pages at column"));
    wrapAt_ = MakeNumberEdit(1037);
    retainBox_ = MakeCheckBox(1033, QStringLiteral("&Retain formatting"));
    grid->addWidget(includeNotesBox_, 0, 0, 1, 2);
    grid->addWidget(retainBox_, 1, 0, 1, 2);
    grid->addWidget(wrapBox_, 2, 0);
    grid->addWidget(wrapAt_, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);

    // A click flips the value at once, so that the enabling rules see the new state.
    const auto flipOnClick = [this](QCheckBox* box, bool& value) {
        MarkModifiedOnClick(box);
        connect(box, &QCheckBox::clicked, this, [this, &value] {
            value = !value;
            ApplyInitialEnabling();
        });
    };
    flipOnClick(includeNotesBox_, includeNotes);
    flipOnClick(wrapBox_, wrapNotesEnabled);
    flipOnClick(retainBox_, retainNoteFormatting);
    MarkModifiedOnEdit(wrapAt_);
}

void NotesPropertyPage::FillControls() {
    includeNotesBox_->setChecked(includeNotes);
    wrapBox_->setChecked(wrapNotesEnabled);
    wrapAt_->setText(QString::number(wrapNotesAt));
    retainBox_->setChecked(retainNoteFormatting);
}

bool NotesPropertyPage::ReadValues() {
    // Both boxes are stored before the column is checked, so a rejected column still updates them
    // while retainNoteFormatting keeps its old value.
    includeNotes = includeNotesBox_->isChecked();
    wrapNotesEnabled = wrapBox_->isChecked();
    if (!ReadUnsigned(wrapAt_, wrapNotesAt, 40, 200)) {
        return false;
    }
    retainNoteFormatting = retainBox_->isChecked();
    return true;
}

void NotesPropertyPage::ApplyInitialEnabling() {
    retainBox_->setEnabled(includeNotes);
    // For example, with notes included but formatting not retained, the retain box is enabled
    // while the wrap box and the column are disabled.
    wrapBox_->setEnabled(includeNotes && retainNoteFormatting);
    wrapAt_->setEnabled(includeNotes && retainNoteFormatting && wrapNotesEnabled);
}

void NotesPropertyPage::AddToolTips() {
    ToolTips().AddWindowTool(wrapBox_,
                             QStringLiteral("Choose whether or not to word wrap 'notes' text."));
    ToolTips().AddWindowTool(wrapAt_,
                             QStringLiteral("Sets the column at which 'notes' text is wrapped."));
    ToolTips().AddWindowTool(includeNotesBox_,
                             QStringLiteral("Choose whether or not 'notes' are required."));
    ToolTips().AddWindowTool(
        retainBox_, QStringLiteral("Choose whether to retain any formattng in the notes or to "
                                   "allow auto formatting."));
}

}  // namespace tavorin
