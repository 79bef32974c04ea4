/*
 * Implements what every options page shares: a one-time fill of its controls, validated reading of
 * numeric fields, and helpers that build and find controls by id. Initialise runs the subclass
 * hooks FillControls, ApplyInitialEnabling and AddToolTips once, and ReadControls calls ReadValues
 * only after that. ReadUnsigned and ReadSigned scan a field with the numeric_field functions and
 * let CheckNumber warn and select the field on failure.
 */
#include "app/property_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/numeric_field.h"
#include "app/platform_dialogs.h"

namespace tavorin {

// The decimal text of the id, e.g. 1002 gives "1002".
QString ControlName(int id) {
    return QString::number(id);
}

PropertyPage::PropertyPage(const QString& caption, IPlatformDialogs& dialogs, bool toolTips)
    : dialogs_(dialogs), caption_(caption), toolTipsOn_(toolTips) {
    toolTips_.SetMaxTipWidth(150);
}

void PropertyPage::Initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    FillControls();
    ApplyInitialEnabling();
    AddToolTips();
    toolTips_.Activate(toolTipsOn_);
}

bool PropertyPage::ReadControls() {
    // An unfilled page's controls are empty, so reading them would reject or overwrite the values
    // it was filled with.
    return !initialised_ || ReadValues();
}

void PropertyPage::SetModified(bool modified) {
    if (modified_ != modified) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

bool PropertyPage::CheckNumber(QLineEdit* edit, std::optional<long long> number,
                               std::string_view noNumberMessage, long long low, long long high) {
    if (!number) {
        Reject(edit, QString::fromUtf8(noNumberMessage.data(),
                                       static_cast<qsizetype>(noNumberMessage.size())));
        return false;
    }
    // Both kinds of number arrive as long long, so unsigned and signed ranges compare alike.
    // Example: "12abc" against [1, 10] scans as 12 and gets RangeMessage(1, 10); "abc" gets the
    // no-number message.
    if (*number < low || *number > high) {
        Reject(edit, QString::fromStdString(RangeMessage(low, high)));
        return false;
    }
    return true;
}

bool PropertyPage::ReadUnsigned(QLineEdit* edit, unsigned& value, unsigned low, unsigned high) {
    const std::optional<std::uint32_t> number = ScanUnsigned(edit->text().toStdString());
    if (!CheckNumber(edit, number, kEnterPositiveInteger, low, high)) {
        return false;
    }
    // Written only after the check, so a rejected field leaves `value` as it was.
    value = *number;
    return true;
}

bool PropertyPage::ReadSigned(QLineEdit* edit, int& value, int low, int high) {
    const std::optional<std::int32_t> number = ScanSigned(edit->text().toStdString());
    if (!CheckNumber(edit, number, kEnterInteger, low, high)) {
        return false;
    }
    value = *number;
    return true;
}

void PropertyPage::Reject(QLineEdit* edit, const QString& message) {
    dialogs_.ShowMessage(this, QStringLiteral("Tavorin"), message,
                         IPlatformDialogs::MessageIcon::Warning);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

QGroupBox* PropertyPage::MakeGroup(const QString& title) {
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(title, this);
    outer->addWidget(group);
    return group;
}

QLineEdit* PropertyPage::MakeEdit(int id) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ControlName(id));
    return edit;
}

QLineEdit* PropertyPage::MakeNumberEdit(int id) {
    QLineEdit* edit = MakeEdit(id);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    return edit;
}

QCheckBox* PropertyPage::MakeCheckBox(int id, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(ControlName(id));
    return box;
}

QWidget* PropertyPage::Control(int id) const {
    // findChild searches recursively, so controls inside group boxes are found; nullptr when no
    // child has that name.
    return findChild<QWidget*>(ControlName(id));
}

void PropertyPage::MarkModifiedOnEdit(QLineEdit* edit) {
    // textEdited fires for user edits but not for setText, so FillControls does not mark the page
    // modified; clicked likewise ignores setChecked.
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

void PropertyPage::MarkModifiedOnClick(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this] { SetModified(true); });
}

}  // namespace tavorin
